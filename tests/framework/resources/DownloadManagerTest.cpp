/*
 * Exercises the download queue without moving any data. One test pauses the manager, adds two
 * tasks, then finds them by address and by id, changes priorities and reads the list back; the
 * other checks that bad arguments throw with an exact message and leave nothing queued. Both go
 * through the single object from Instance().
 */
#include "engine/core/GameObject.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/net/transfer/DownloadManager.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <string>

using namespace GameFramework;

namespace {

class DownloadManagerTest : public frameworktest::FrameworkTest {};

TEST_F(DownloadManagerTest, QueuesTasksAndFindsThemByAddressAndId) {
    DownloadManager* downloads = DownloadManager::Instance();
    downloads->SetPaused(true);  // queued only: the addresses lead nowhere
    ASSERT_TRUE(downloads);
    EXPECT_EQ(DownloadManager::Instance(), downloads);
    EXPECT_EQ(downloads->GetGameObject()->GetName(), "DownloadManager");
    const int first = downloads->AddDownload("/p/a", "http://h/a", 2, Any(std::string("user")));
    const int second = downloads->AddDownload("/p/b", "http://h/b", 0, Any());
    EXPECT_NE(first, second);
    EXPECT_EQ(downloads->HaveDownTask("http://h/a"), first);
    EXPECT_EQ(downloads->HaveDownTask("http://h/b"), second);
    // Looking up an address answers the task's id, or -1 when no task has it; looking up an id
    // answers a bool.
    EXPECT_EQ(downloads->HaveDownTask("http://h/c"), -1);
    EXPECT_TRUE(downloads->HaveDownTask(first));
    EXPECT_FALSE(downloads->HaveDownTask(second + 1000));
    downloads->ChangeDownTaskPriority(first, 9);
    // An id without a task is ignored: the list below still holds two tasks, with priorities 9 and
    // 0.
    downloads->ChangeDownTaskPriority(second + 1000, 9);
    const auto infos = downloads->GetAllDownloadInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].SerialId(), first);
    EXPECT_EQ(infos[0].Priority(), 9);
    EXPECT_EQ(infos[0].Description(), "/p/a");
    EXPECT_EQ(infos[1].Priority(), 0);
}

TEST_F(DownloadManagerTest, RefusesAnEmptyPathOrAddress) {
    DownloadManager* downloads = DownloadManager::Instance();
    struct Case {
        std::string path;
        std::string uri;
        const char* message;
    };
    // The third case breaks both rules and expects the path message, so the path is checked before
    // the uri.
    for (const Case& c : {Case{"", "http://h/a", "Download path is invalid."}, Case{"/p/a", "", "Download uri is invalid."},
                          Case{"", "", "Download path is invalid."}}) {
        try {
            downloads->AddDownload(c.path, c.uri, 0, Any());
            // ADD_FAILURE records the failure without leaving the loop, so the remaining cases
            // still run.
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const GameFrameworkException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_TRUE(downloads->GetAllDownloadInfos().empty());
}

} // namespace
