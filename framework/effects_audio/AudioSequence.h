/*
 * Declares a node that holds its actions in a queue whose head is the one playing; OnActionEnd
 * removes the head and starts the next.
 */
#pragma once

#include "framework/effects_audio/AudioCompositeBase.h"

#include <deque>

namespace GameFramework {

/// Plays the sounds it is given one after another, in order.
class AudioSequence : public AudioCompositeBase {
public:
    using AudioCompositeBase::AudioCompositeBase;

    AudioGuids Play(const std::vector<int>* ids) override;
    void Stop(int voiceType) override;
    void Pause(bool pause) override;
    void Destroy() override;
    std::size_t QueueLength() const { return m_ActionQueue.size(); }

    void OnActionEnd(int guid) override;

private:
    void PlayOneAudio(int id);

    std::deque<std::shared_ptr<AudioActionBase>> m_ActionQueue;
    // Set while Stop empties the queue, so that an ending action does not start the next.
    bool m_IsStopping = false;
    bool m_Destroyed = false;
};

} // namespace GameFramework
