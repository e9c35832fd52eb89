/*
 * Checks Matrix4x4 against independent calculations: quaternion and vector arithmetic for poses,
 * and known box or frustum corners for projections. A shared table of poses drives the
 * composition, inverse and determinant tests, and Pose supplies both the matrix and the reference
 * result computed without one. Matrices multiply column vectors, so in a product the right factor
 * acts first. Tolerances grow where large translations or projection depth magnify float rounding.
 */
#include "MathTestUtil.h"

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

// What a Transform does with a local pose: scale, then rotate, then move.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    // Works without any matrix, so it serves as the reference that TRS and matrix products are
    // measured against.
    Vector3 TransformPoint(const Vector3& p) const { return position + rotation * Vector3::Scale(scale, p); }
    Matrix4x4 Matrix() const { return Matrix4x4::TRS(position, rotation, scale); }
};

// Covers non-uniform, unit, uniform and mirroring scale. Scale components must stay nonzero,
// because the inverse test divides by each one. Entry 0 must keep positive scales, since the
// decomposition test reads them back. The large offset in the last entry stresses precision.
const Pose kPoses[] = {
    {{1, 2, 3}, Quaternion::Euler(30, 45, 60), {2, 3, 4}},
    {{-10, 0.5f, 7}, Quaternion::Euler(350, 10, 0), {1, 1, 1}},
    {{0, 0, 0}, Quaternion::Euler(0, 90, 0), {0.5f, 0.5f, 0.5f}},
    {{100, -200, 300}, Quaternion::Euler(-80, 200, 15), {1, -2, 0.25f}},
};

} // namespace

TEST(MatrixTest, LayoutIsColumnMajor) {
    Matrix4x4 m;
    EXPECT_EQ(m, Matrix4x4::Identity());
    EXPECT_TRUE(m.IsIdentity());
    Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Element (row, col) is stored at col * 4 + row, so the translation in column 3 starts at 3 *
    // 4 + 0 = 12.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));

    // The constructor takes columns, so the second argument is column 1 and c(0, 1) is 5.
    Matrix4x4 c({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
    EXPECT_EQ(c(1, 0), 2.0f);
    EXPECT_EQ(c(0, 1), 5.0f);
    c.SetRow(2, {0, 0, 0, 0});
    // Row 2 cuts through all the columns, so clearing it changes only the third entry of column 3,
    // from 15 to 0.
    EXPECT_EQ(c.GetColumn(3), Vector4(13, 14, 0, 16));
    c.SetColumn(0, {-1, -1, -1, -1});
    EXPECT_EQ(c.m[0], -1.0f);
    EXPECT_EQ(Matrix4x4::Zero().m[0], 0.0f);
}

TEST(MatrixTest, RotateMatchesQuaternion) {
    // A fixed seed repeats the same run on a given toolchain. The order in which the three
    // arguments draw numbers is unspecified, but the check holds for any assignment to the axes.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-3.0f, 3.0f), deg(0.0f, 360.0f);
    for (int i = 0; i < 200; ++i) {
        Quaternion q = Quaternion::Euler(deg(rng), deg(rng), deg(rng));
        Vector3 v(u(rng), u(rng), u(rng));
        EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(v), q * v, 1e-5f));
    }
    EXPECT_TRUE(Near(Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)).MultiplyPoint(Vector3::Forward()), Vector3::Right()));
}

TEST(MatrixTest, TRSIsTranslateRotateScale) {
    for (const Pose& p : kPoses) {
        Matrix4x4 composed = Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(p.rotation) * Matrix4x4::Scale(p.scale);
        EXPECT_TRUE(Near(p.Matrix(), composed, 1e-4f));
    }
}

TEST(MatrixTest, MultiplyPointMatchesTransformComposition) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}, {-4, 4, 10}};
    for (const Pose& parent : kPoses) {
        for (const Pose& child : kPoses) {
            // The parent stands on the left, so the child's pose applies first. Non-uniform parent
            // scale over a rotated child can produce shear that no single position, rotation and
            // scale describes, so the test compares transformed points.
            Matrix4x4 world = parent.Matrix() * child.Matrix();
            for (const Vector3& p : points) {
                Vector3 expected = parent.TransformPoint(child.TransformPoint(p));
                // Float error grows with the size of the result; a point 400 units out gets a
                // tolerance of about 0.004.
                float eps = 1e-5f * (1.0f + expected.Magnitude());
                EXPECT_TRUE(Near(world.MultiplyPoint(p), expected, eps));
                // These matrices are affine and keep w at 1, so skipping the perspective divide
                // must not change the result.
                EXPECT_TRUE(Near(world.MultiplyPoint3x4(p), expected, eps));
                // Directions ignore the translation.
                Vector3 dir = parent.rotation * Vector3::Scale(parent.scale, child.rotation * Vector3::Scale(child.scale, p));
                EXPECT_TRUE(Near(world.MultiplyVector(p), dir, eps));
            }
        }
    }
}

TEST(MatrixTest, TRSTimesInverseIsIdentity) {
    for (const Pose& p : kPoses) {
        Matrix4x4 m = p.Matrix();
        Matrix4x4 inv = m.Inverse();
        EXPECT_TRUE(Near(m * inv, Matrix4x4::Identity(), 1e-4f));
        EXPECT_TRUE(Near(inv * m, Matrix4x4::Identity(), 1e-4f));
        EXPECT_EQ(Matrix4x4::Inverse(m), inv);
        // The inverse undoes the pose: scale^-1 * rotation^-1 * translate(-p).
        Vector3 invScale(1 / p.scale.x, 1 / p.scale.y, 1 / p.scale.z);
        // Inverting a product reverses its order: (T * R * S)^-1 = S^-1 * R^-1 * T^-1.
        Matrix4x4 expected = Matrix4x4::Scale(invScale) * Matrix4x4::Rotate(Quaternion::Inverse(p.rotation)) *
                             Matrix4x4::Translate(-p.position);
        // Looser than above because the last pose moves by hundreds of units and its inverse
        // scales z by 4, which magnifies rounding.
        EXPECT_TRUE(Near(inv, expected, 1e-3f));
        const Vector3 point(3, -1, 2);
        EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(point)), point, 1e-3f));
    }
}

TEST(MatrixTest, SingularInverseIsZero) {
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    // A scale of 0 in y destroys information, so no inverse exists; the zero matrix signals that
    // instead of infinities from dividing by 0.
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
}

TEST(MatrixTest, Determinant) {
    EXPECT_FLOAT_EQ(Matrix4x4::Identity().Determinant(), 1.0f);
    for (const Pose& p : kPoses)
        EXPECT_NEAR(p.Matrix().Determinant(), p.scale.x * p.scale.y * p.scale.z, 1e-4f);
    // The arguments are columns, giving a block-diagonal matrix: (2 * 3 - 1 * 0) * (1 * 5 - 0 * 4)
    // = 30.
    Matrix4x4 c({2, 0, 0, 0}, {1, 3, 0, 0}, {0, 0, 1, 4}, {0, 0, 0, 5});
    EXPECT_FLOAT_EQ(c.Determinant(), 30.0f);
    EXPECT_FLOAT_EQ(Matrix4x4::Determinant(c), 30.0f);
}

TEST(MatrixTest, Transpose) {
    Matrix4x4 c({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
    Matrix4x4 t = c.Transpose();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_EQ(t(row, col), c(col, row));
    EXPECT_EQ(Matrix4x4::Transpose(t), c);
    // A rotation's transpose is its inverse.
    Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(10, 20, 30));
    EXPECT_TRUE(Near(r.Transpose() * r, Matrix4x4::Identity(), 1e-5f));
}

TEST(MatrixTest, ProductAppliesRightFirst) {
    Matrix4x4 a = kPoses[0].Matrix(), b = kPoses[3].Matrix();
    const Vector4 v(1, -2, 0.5f, 1);
    EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-3f));
    Matrix4x4 moveThenTurn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Translate({0, 0, 1});
    // The origin moves to (0, 0, 1) and the quarter turn carries it to +x. In the other order it
    // would end at (0, 0, 1).
    EXPECT_TRUE(Near(moveThenTurn.MultiplyPoint({0, 0, 0}), {1, 0, 0}));
}

TEST(MatrixTest, DecomposeTRS) {
    // All scales here are positive. With a negative one, the split into scale and rotation is
    // ambiguous, since two flipped axes equal a half turn.
    const Pose& p = kPoses[0];
    Matrix4x4 m = p.Matrix();
    EXPECT_TRUE(Near(m.GetPosition(), p.position));
    EXPECT_TRUE(Near(m.GetLossyScale(), p.scale, 1e-5f));
    EXPECT_TRUE(SameRotation(m.GetRotation(), p.rotation, 1e-5f));
}

TEST(MatrixTest, LookAt) {
    Matrix4x4 m = Matrix4x4::LookAt({1, 1, 1}, {1, 1, 5});
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Forward()), Vector3::Forward()));
    // LookAt gives the pose of an object standing at the first point, not a view matrix, so its
    // translation is the eye itself.
    EXPECT_TRUE(Near(m.GetPosition(), {1, 1, 1}));
    Matrix4x4 side = Matrix4x4::LookAt({0, 0, 0}, {-3, 0, 0});
    EXPECT_TRUE(Near(side.MultiplyVector(Vector3::Forward()), Vector3::Left()));
    EXPECT_TRUE(Near(side.MultiplyVector(Vector3::Up()), Vector3::Up()));
}

TEST(MatrixTest, PerspectiveMapsNearAndFarToMinusOneAndOne) {
    const float fov = 60, aspect = 16.0f / 9.0f, zNear = 0.3f, zFar = 1000;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // The camera looks along -z, so visible points have negative z. MultiplyPoint divides by w,
    // which yields normalized coordinates.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -zNear}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -zFar}).z, 1.0f, 1e-4f);
    const float mid = 10;
    // Depth is not linear: at distance 10 of 1000, z is already about 0.94.
    EXPECT_GT(p.MultiplyPoint({0, 0, -mid}).z, -1.0f);
    EXPECT_LT(p.MultiplyPoint({0, 0, -mid}).z, 1.0f);

    // The frustum's edges at any depth land on the NDC cube's faces.
    const float halfHeight = std::tan(fov * 0.5f * 3.14159265f / 180.0f);
    for (float d : {zNear, 1.0f, 50.0f, zFar}) {
        EXPECT_NEAR(p.MultiplyPoint({0, halfHeight * d, -d}).y, 1.0f, 1e-4f);
        EXPECT_NEAR(p.MultiplyPoint({0, -halfHeight * d, -d}).y, -1.0f, 1e-4f);
        // The field of view is vertical, so the half width is the half height times the aspect
        // ratio.
        EXPECT_NEAR(p.MultiplyPoint({halfHeight * aspect * d, 0, -d}).x, 1.0f, 1e-4f);
    }
    // Clip w is the distance in front of the camera.
    EXPECT_NEAR((p * Vector4(1, 2, -7, 1)).w, 7.0f, 1e-5f);
    // And the inverse unprojects.
    const Vector3 point(0.5f, -1, -20);
    // Far depths are squeezed together: at distance 20 one unit changes z by only about 0.0015, so
    // rounding grows several hundredfold on the way back.
    EXPECT_TRUE(Near(p.Inverse().MultiplyPoint(p.MultiplyPoint(point)), point, 1e-2f));
}

TEST(MatrixTest, OrthoMapsBoxToCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -2, 3, 0.5f, 100);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, -0.5f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({6, 3, -100}), {1, 1, 1}));
    // The centre of the box: (-4 + 6) / 2 = 1, (-2 + 3) / 2 = 0.5, and (0.5 + 100) / 2 = 50.25
    // along -z.
    EXPECT_TRUE(Near(o.MultiplyPoint({1, 0.5f, -50.25f}), {0, 0, 0}));
    // This last row keeps w at 1, so no perspective shrinking occurs.
    EXPECT_EQ(o.GetRow(3), Vector4(0, 0, 0, 1));
}
