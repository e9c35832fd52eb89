#include "framework/ui/TransitionAnima.h"

namespace GameFramework {

TransitionAnima* TransitionAnima::I() {
    static TransitionAnima instance;
    return &instance;
}

void TransitionAnima::Hide(const std::function<void()>& done) {
    if (done) done();
}

} // namespace GameFramework
