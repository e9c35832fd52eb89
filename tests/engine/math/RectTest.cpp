/*
 * Checks the rectangle type built from a corner and a size: the edges derived from them, the
 * setters, point containment and overlap. Whole rectangles are compared with exact equality, so
 * one expectation covers corner and size together. The tests share no state.
 */
#include "MathTestUtil.h"

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vector2;

TEST(RectTest, EdgesCentreSizePosition) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.XMin(), 1.0f);
    EXPECT_EQ(r.YMin(), 2.0f);
    EXPECT_EQ(r.XMax(), 5.0f);
    EXPECT_EQ(r.YMax(), 8.0f);
    EXPECT_EQ(r.Center(), Vector2(3, 5));
    EXPECT_EQ(r.Size(), Vector2(4, 6));
    EXPECT_EQ(r.Position(), Vector2(1, 2));
    EXPECT_EQ(r.Min(), Vector2(1, 2));
    EXPECT_EQ(r.Max(), Vector2(5, 8));
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(4, 6)), r);
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
}

TEST(RectTest, SettersKeepTheOtherEdge) {
    Rect r(1, 2, 4, 6);
    // The opposite edge stays, so the width absorbs the change: x ran from 1 to 5, and from 0 to 5
    // is width 5.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
    r.SetYMax(10);
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    r.SetXMax(3);
    r.SetYMin(4);
    EXPECT_EQ(r, Rect(0, 4, 3, 6));
    r.SetCenter({10, 10});
    // The size stays 3 by 6, so the corner is 10 - 1.5 and 10 - 3.
    EXPECT_EQ(r, Rect(8.5f, 7, 3, 6));
    r.SetPosition({0, 0});
    r.SetSize({2, 2});
    EXPECT_EQ(r, Rect(0, 0, 2, 2));
    r.SetMin({-1, -1});
    r.SetMax({1, 3});
    EXPECT_EQ(r, Rect(-1, -1, 2, 4));
}

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({5, 2.5f}));
    EXPECT_TRUE(r.Contains({9.99f, 4.99f}));
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_FALSE(r.Contains({2, 5}));
    EXPECT_FALSE(r.Contains({-0.01f, 2}));

    Rect inverted(10, 5, -10, -5);  // same area, corner at the max end
    // A negative size counts as empty unless the second argument allows it: no x is both at least
    // 10 and below 0.
    EXPECT_FALSE(inverted.Contains({5, 2}));
    EXPECT_TRUE(inverted.Contains({5, 2}, true));
    EXPECT_EQ(inverted.Ordered(), r);
}

TEST(RectTest, Overlaps) {
    Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(a.Overlaps(Rect(2, 2, 1, 1)));   // inside
    EXPECT_TRUE(Rect(2, 2, 1, 1).Overlaps(a));
    EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
    EXPECT_FALSE(a.Overlaps(Rect(0, 10, 5, 5)));
    EXPECT_FALSE(a.Overlaps(Rect(20, 20, 1, 1)));
    Rect inverted(15, 15, -10, -10);  // (5, 5) to (15, 15)
    EXPECT_FALSE(a.Overlaps(inverted));
    EXPECT_TRUE(a.Overlaps(inverted, true));
}
