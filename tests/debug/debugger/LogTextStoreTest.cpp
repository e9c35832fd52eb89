// The log viewer's text store: each distinct text once under an id, in zlib-packed pages that are
// unpacked only to be read.
#include "debug/debugger/LogTextStore.h"
#include "debug/debugger/ReporterWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CommonGameModule::Debugger::LogTextStore;
using CommonGameModule::Debugger::ReporterWindow;

/// A line as the engine writes it: unique by its time and frame.
std::string Line(int i) {
    // The remainders repeat, so it is the sum with 36692 and the frame at the end that keep lines
    // apart. Line(5) is "[00:43:15:105-36697][SDK:] hero 5 hit by ball at frame 5". Negative
    // numbers work as well and give lines that a count from 0 upwards never produces.
    return "[00:43:" + std::to_string(10 + i % 50) + ":" + std::to_string(100 + i % 900) + "-" + std::to_string(36692 + i) +
           "][SDK:] hero " + std::to_string(i % 7) + " hit by ball at frame " + std::to_string(i);
}

TEST(LogTextStore, UsageATextIsKeptOnceAndReadBackByItsId) {
    LogTextStore store;
    bool added = false;
    const LogTextStore::TextId hello = store.Intern("hello", added);
    EXPECT_TRUE(added);
    // `added` is written on both outcomes: a known text returns its old id and sets the flag to
    // false.
    EXPECT_EQ(store.Intern("hello", added), hello);
    EXPECT_FALSE(added);
    EXPECT_EQ(store.Text(hello), "hello");
    EXPECT_EQ(store.Find("hello"), hello);
    EXPECT_FALSE(store.Find("other").has_value());
    // The failed search for "other" must not have stored it.
    EXPECT_EQ(store.Count(), 1u);
}

TEST(LogTextStore, TextsAreFoundAgainAndReadExactlyAfterTheirPagesArePacked) {
    LogTextStore store;
    std::vector<std::string> texts;  // by id
    int filler = 0;
    // Expects a new text each time and checks that ids are handed out without gaps from 0. This is
    // what lets `texts` be indexed by id.
    auto add = [&](const std::string& text) {
        bool added = false;
        const LogTextStore::TextId id = store.Intern(text, added);
        EXPECT_TRUE(added) << text.substr(0, 40);
        EXPECT_EQ(id, texts.size());
        texts.push_back(text);
        return id;
    };
    auto fill = [&](int lines) {
        for (int i = 0; i < lines; ++i) add(Line(filler++));
    };
    // Adds lines until one of them causes a page to be packed and returns the id of that line. It
    // is the last text of its page, and the id after it opens the next page.
    auto fillUntilPacked = [&] {
        const std::size_t pages = store.PackedPages();
        LogTextStore::TextId last = 0;
        while (store.PackedPages() == pages) last = add(Line(filler++));
        return last;
    };
    const LogTextStore::TextId empty = add("");
    fill(5);
    // The literal is split before the "3" because a hex escape takes in all hex digits that follow
    // it, and the digit would become part of the last byte.
    const LogTextStore::TextId chinese =
        add("\xE7\x8E\xA9\xE5\xAE\xB6\xE8\xBF\x9B\xE5\x85\xA5\xE7\xAB\x9E\xE6\x8A\x80\xE5\x9C\xBA \xE7\xAC\xAC" "3\xE5\xB1\x80");
    fill(5);
    const LogTextStore::TextId replaced = add("bad \xEF\xBF\xBD\xEF\xBF\xBD bytes \xEF\xBF\xBD");
    const LogTextStore::TextId longest = add(std::string(ReporterWindow::MaxMessageBytes, 'm'));  // closes its page
    const LogTextStore::TextId next = add(Line(-1));
    fill(20);
    const LogTextStore::TextId middle = add(Line(-2));
    // The layout at this point: page 0 runs from the empty text to the longest message, and page 1
    // from `next` to this line. The call after it fills page 2, and the three lines after that
    // stay in an open page, which makes three packed pages.
    const LogTextStore::TextId fillsItsPage = fillUntilPacked();
    fillUntilPacked();
    fill(3);
    ASSERT_EQ(store.PackedPages(), 3u);
    ASSERT_EQ(store.Count(), texts.size());

    enum class Where { First, Middle, Last };
    struct Case {
        const char* what;
        LogTextStore::TextId id;
        Where where;
    };
    const Case cases[] = {
        {"empty text", empty, Where::First},
        {"Chinese text", chinese, Where::Middle},
        {"bad bytes already replaced", replaced, Where::Middle},
        {"longest message", longest, Where::Last},
        {"first after a packed page", next, Where::First},
        {"a line in the middle", middle, Where::Middle},
        {"a line that fills its page", fillsItsPage, Where::Last},
    };
    const LogTextStore::TextId onePerPackedPage[] = {empty, next, fillsItsPage + 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string& text = texts[c.id];
        const std::size_t page = store.PageOf(c.id);
        EXPECT_LT(page, store.PackedPages());  // it is in a packed page
        // Id 0 has no predecessor to compare with. The id after a case always exists, since the
        // cases lie in packed pages and more texts follow.
        const bool first = c.id == 0 || store.PageOf(c.id - 1) != page;
        const bool last = store.PageOf(c.id + 1) != page;
        EXPECT_EQ(first, c.where == Where::First);
        EXPECT_EQ(last, c.where == Where::Last);
        // The two other packed pages are read first: the page of the case is unpacked again.
        for (const LogTextStore::TextId other : onePerPackedPage)
            if (store.PageOf(other) != page) {
                EXPECT_EQ(store.Text(other), texts[other]);
            }
        EXPECT_EQ(store.Size(c.id), text.size());
        EXPECT_EQ(store.Text(c.id), text);
        EXPECT_EQ(store.Find(text), c.id);
        // Starts as true, so the false checked below must have been written by Intern.
        bool added = true;
        EXPECT_EQ(store.Intern(text, added), c.id);
        EXPECT_FALSE(added);
    }
    EXPECT_EQ(store.Count(), texts.size());
    // Reads all texts in id order, those of the open page included, and stops at the first that
    // differs.
    for (std::size_t id = 0; id < texts.size(); ++id) ASSERT_EQ(store.Text(static_cast<LogTextStore::TextId>(id)), texts[id]) << id;
}

TEST(LogTextStore, LogLinesArePackedToAFractionOfTheirBytes) {
    LogTextStore store;
    std::size_t plain = 0;
    bool added = false;
    for (int i = 0; i < 4000; ++i) {
        const std::string line = Line(i);
        plain += line.size();
        store.Intern(line, added);
    }
    // Without several packed pages the ratio below would say little about packing.
    ASSERT_GE(store.PackedPages(), 3u);
    // The packed bytes must stay below a quarter of the bytes added.
    EXPECT_LT(store.PackedBytes() * 4, plain);
}

TEST(LogTextStore, ClearFreesThePagesAndStartsTheIdsAgain) {
    LogTextStore store;
    bool added = false;
    for (int i = 0; i < 2000; ++i) store.Intern(Line(i), added);
    ASSERT_GE(store.PackedPages(), 2u);
    store.Clear();
    EXPECT_EQ(store.PackedPages(), 0u);
    EXPECT_EQ(store.PackedBytes(), 0u);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_FALSE(store.Find(Line(0)).has_value());
    EXPECT_FALSE(store.Find(Line(1999)).has_value());
    // This line had id 5 before the clear. An index entry left behind would return 5 and report
    // the text as known, instead of id 0 and added.
    EXPECT_EQ(store.Intern(Line(5), added), 0u);
    EXPECT_TRUE(added);
    EXPECT_EQ(store.Text(0), Line(5));
}

} // namespace
