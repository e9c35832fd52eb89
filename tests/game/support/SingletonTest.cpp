#include "game/support/MonoSingleton.h"
#include "game/support/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Proj_ylm {
namespace {

class CounterCtr : public Singleton<CounterCtr> {
public:
    int value = 0;
};

class PlainBase : public InstanceBase<PlainBase> {};

} // namespace

TEST(SingletonTest, SameObjectUntilReleaseThenAFreshOne) {
    CounterCtr* first = CounterCtr::I();
    first->value = 7;
    EXPECT_EQ(CounterCtr::I(), first);
    CounterCtr::Release();
    EXPECT_EQ(CounterCtr::I()->value, 0);
    CounterCtr::Release();
}

TEST(SingletonTest, DirectConstructionWhileStoredIsRefusedWithTheTypeName) {
    CounterCtr::I();
    try {
        CounterCtr second;
        FAIL() << "construction should be refused";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "This Proj_ylm.(anonymous namespace).CounterCtr Singleton Instance is not null !!!");
    }
    CounterCtr::Release();
    CounterCtr free;  // nothing stored: allowed, and not registered
    EXPECT_NE(CounterCtr::I(), &free);
    CounterCtr::Release();
}

TEST(SingletonTest, InstanceBaseKeepsOneObject) { EXPECT_EQ(PlainBase::I(), PlainBase::I()); }

} // namespace Proj_ylm

namespace MVR {
namespace {
class CameraProbe : public MonoSingleton<CameraProbe> {};
} // namespace

TEST(MonoSingletonTest, FirstReadMakesOneObjectNamedAfterTheClassAndReleaseIsFinal) {
    engine::Player player;
    CameraProbe* probe = CameraProbe::I();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetGameObject()->GetName(), "CameraProbe");
    EXPECT_EQ(CameraProbe::I(), probe);
    CameraProbe::ReleaseInstance();
    player.Step();
    EXPECT_EQ(CameraProbe::I(), nullptr);
}
} // namespace MVR
