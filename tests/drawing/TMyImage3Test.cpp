/*
 * Tests the 3D view layer of TMyImage3 through the `image` that the DrawingSurface fixture
 * provides. Each setter for the view normal, view up, eye point and view origin must recompute
 * three derived fields: the Rotation matrix, the eye in view coordinates (EyeView) and a 3x2
 * Projection. The table test resets the defaults, applies one change, checks only the fields the
 * case fills in, and then checks that WorldToView agrees with EyeView. The other tests cover the
 * defaults after construction, a zero normal that must leave all state alone, and which
 * floating-point fault each overflowing or NaN input raises.
 */
#include "DrawingSurface.h"
#include "base/FaultOf.h"

#include "base/Faults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <typeindex>

using namespace base;

namespace {

// The rows expected for the normal (1, 1, 1) are unit vectors with lengths √2, √6 and √3, so these
// roots build them exactly.
const double kSqrt3 = std::sqrt(3.0);
const double kSqrt2 = std::sqrt(2.0);
const double kSqrt6 = std::sqrt(6.0);

using Vec = std::array<double, 3>;
using Rows3 = std::array<Vec, 3>;
using Rows2 = std::array<std::array<double, 2>, 3>;

// Expected rotation whenever the normal stays on the default +Z axis; rows are world axes in view
// order.
constexpr Rows3 kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// 1e-7, relative for the huge stand-in factors.
void expectNear(double actual, double expected, const std::string& where)
{
    // The tolerance is absolute below 1 and relative above it: an expected 1e20 accepts an error
    // up to 1e13, while an expected 0.5 accepts 1e-7.
    EXPECT_NEAR(actual, expected, 1e-7 * std::max(1.0, std::abs(expected))) << where;
}

// TVector3 is indexed 1..3 and Vec 0..2, so component i of the actual vector is matched against
// expected[i - 1].
void expectVector(const TVector3& actual, const Vec& expected, const std::string& what)
{
    for (int i = 1; i <= 3; ++i)
        expectNear(actual[i], expected[i - 1], what + "[" + std::to_string(i) + "]");
}

// A case leaves a field as nullopt when it does not check it, so the loop below skips that field.
struct ViewCase {
    const char* name;
    std::function<void(TMyImage3&)> change; // applied to the default state
    std::optional<Rows3> rotation;
    std::optional<Vec> eyeView;
    std::optional<Rows2> projection;
    std::optional<Vec> viewNormal;
    std::optional<Vec> viewUp;
};

} // namespace

using ViewLayerTest = DrawingSurface;

TEST_F(ViewLayerTest, DerivedStateFollowsEachSetter)
{
    // Projection row j holds the weights of world coordinate j in the two screen coordinates. With
    // the identity rotation, row 3 is (-x/z, -y/z) of EyeView, which gives -√3/6 and -1/6 from
    // (√3, 1, 6).
    const Rows2 defaultProjection = {{{1, 0}, {0, 1}, {-kSqrt3 / 6, -1.0 / 6}}};
    // Worked case: for the normal +X the rotation rows (0,0,-1), (0,1,0) and (1,0,0) send the eye
    // (√3, 1, 6) to (-6, 1, √3). When the eye's view z is below 1e-10, row 3 holds the fixed -1e20
    // pair. At exactly 1e-10 the division runs and gives 0, because the x and y of that eye are 0.
    const ViewCase cases[] = {
        {"defaults", [](TMyImage3&) {}, kIdentity, Vec{kSqrt3, 1, 6}, defaultProjection, Vec{0, 0, 1},
         Vec{0, 1, 0}},
        {"normal stored with length 1", [](TMyImage3& v) { v.SetViewNormal(0, 0, 5); }, kIdentity,
         Vec{kSqrt3, 1, 6}, defaultProjection, Vec{0, 0, 1}, Vec{0, 1, 0}},
        {"up stored as given", [](TMyImage3& v) { v.SetViewUp(0, 2, 0); }, kIdentity, Vec{kSqrt3, 1, 6},
         defaultProjection, Vec{0, 0, 1}, Vec{0, 2, 0}},
        {"normal along +X", [](TMyImage3& v) { v.SetViewNormal(1, 0, 0); },
         Rows3{{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}}, Vec{-6, 1, kSqrt3},
         Rows2{{{2 * kSqrt3, -1 / kSqrt3}, {0, 1}, {-1, 0}}}, Vec{1, 0, 0}, std::nullopt},
        {"normal along -X", [](TMyImage3& v) { v.SetViewNormal(-1, 0, 0); },
         Rows3{{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}}, Vec{6, 1, -kSqrt3},
         Rows2{{{-2 * kSqrt3, -1 / kSqrt3}, {0, 1}, {1, 0}}}, std::nullopt, std::nullopt},
        {"normal (1, 1, 1)", [](TMyImage3& v) { v.SetViewNormal(1, 1, 1); },
         Rows3{{{1 / kSqrt2, 0, -1 / kSqrt2}, {-1 / kSqrt6, 2 / kSqrt6, -1 / kSqrt6}, {1 / kSqrt3, 1 / kSqrt3, 1 / kSqrt3}}},
         std::nullopt, std::nullopt, Vec{1 / kSqrt3, 1 / kSqrt3, 1 / kSqrt3}, std::nullopt},
        // Step 4 still runs when the first plane rotation is skipped: the
        // result is row 3 = normal, row 2 = up, row 1 = row 2 x row 3.
        {"normal along X, up along Z",
         [](TMyImage3& v) {
             v.SetViewUp(0, 0, 1);
             v.SetViewNormal(1, 0, 0);
         },
         Rows3{{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"up parallel to the normal", [](TMyImage3& v) { v.SetViewUp(0, 0, 5); }, kIdentity, std::nullopt,
         std::nullopt, std::nullopt, Vec{0, 0, 5}},
        {"eye in the view plane", [](TMyImage3& v) { v.SetEyePoint(1, 2, 0); }, kIdentity, Vec{1, 2, 0},
         Rows2{{{1, 0}, {0, 1}, {-1e20, -1e20}}}, std::nullopt, std::nullopt},
        {"eye at the view origin", [](TMyImage3& v) { v.SetEyePoint(0, 0, 0); }, kIdentity, Vec{0, 0, 0},
         Rows2{{{1, 0}, {0, 1}, {-1e20, -1e20}}}, std::nullopt, std::nullopt},
        {"eye just inside the plane tolerance", [](TMyImage3& v) { v.SetEyePoint(0, 0, 9e-11); }, kIdentity,
         std::nullopt, Rows2{{{1, 0}, {0, 1}, {-1e20, -1e20}}}, std::nullopt, std::nullopt},
        {"eye exactly at the tolerance divides", [](TMyImage3& v) { v.SetEyePoint(0, 0, 1e-10); }, kIdentity,
         std::nullopt, Rows2{{{1, 0}, {0, 1}, {0, 0}}}, std::nullopt, std::nullopt},
        {"view origin moved", [](TMyImage3& v) { v.SetViewOrigin(1, 2, 3); }, kIdentity,
         Vec{kSqrt3 - 1, -1, 3}, Rows2{{{1, 0}, {0, 1}, {-(kSqrt3 - 1) / 3, 1.0 / 3}}}, std::nullopt,
         std::nullopt},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before every change so that a case never starts from the state the previous case
        // left.
        image->SetDefaults3D();
        c.change(*image);
        if (c.rotation)
            for (int i = 1; i <= 3; ++i)
                expectVector(image->Rotation[i], (*c.rotation)[i - 1], "Rotation row " + std::to_string(i));
        if (c.eyeView)
            expectVector(image->EyeView, *c.eyeView, "EyeView");
        if (c.projection)
            for (int j = 1; j <= 3; ++j)
                for (int k = 1; k <= 2; ++k)
                    expectNear(image->Projection[j][k], (*c.projection)[j - 1][k - 1],
                               "Projection[" + std::to_string(j) + "," + std::to_string(k) + "]");
        if (c.viewNormal)
            expectVector(image->ViewNormal, *c.viewNormal, "ViewNormal");
        if (c.viewUp)
            expectVector(image->ViewUp, *c.viewUp, "ViewUp");

        // The view origin maps to 0 and the eye point to EyeView, whatever the view.
        Vec q{};
        // Any rotation must send ViewOrigin to (0, 0, 0). This holds for every case, including the
        // ones that check no Rotation.
        image->WorldToView(image->ViewOrigin[1], image->ViewOrigin[2], image->ViewOrigin[3], q[0], q[1], q[2]);
        expectVector(TVector3{}, q, "WorldToView(ViewOrigin)");
        // EyeView is derived by the setters while this call transforms the stored EyePoint, so the
        // two paths must agree within the tolerance.
        image->WorldToView(image->EyePoint[1], image->EyePoint[2], image->EyePoint[3], q[0], q[1], q[2]);
        for (int i = 1; i <= 3; ++i)
            expectNear(q[i - 1], image->EyeView[i], "WorldToView(EyePoint)");
    }
}

// No SetDefaults3D is called here, so these values come from construction alone.
TEST_F(ViewLayerTest, DefaultInputsAfterConstruction)
{
    expectVector(image->ViewOrigin, {0, 0, 0}, "ViewOrigin");
    expectVector(image->EyePoint, {kSqrt3, 1, 6}, "EyePoint");
    // The same two numbers as the third row of defaultProjection, compared to within four units in
    // the last place.
    EXPECT_DOUBLE_EQ(image->Projection[3][1], -0.28867513459481287);
    EXPECT_DOUBLE_EQ(image->Projection[3][2], -0.16666666666666666);
}

TEST_F(ViewLayerTest, ZeroNormalFailsAndChangesNothing)
{
    // Moving away from the defaults first means an unchanged state cannot be mistaken for a state
    // that was reset to the defaults.
    image->SetViewNormal(1, 1, 1);
    image->SetViewOrigin(1, 2, 3);
    const TVector3 normal = image->ViewNormal;
    const TMatrix3x3 rotation = image->Rotation;
    const TVector3 eyeView = image->EyeView;
    const TMatrix3x2 projection = image->Projection;

    // A zero vector has no direction to normalize; every derived field must still equal its
    // snapshot afterwards.
    EXPECT_THROW(image->SetViewNormal(0, 0, 0), EInvalidOp);
    EXPECT_EQ(image->ViewNormal, normal);
    EXPECT_EQ(image->Rotation, rotation);
    EXPECT_EQ(image->EyeView, eyeView);
    EXPECT_EQ(image->Projection, projection);
}

// The view layer raises the same floating-point faults as the 2D map: an
// overflowing sum or product, and any step that meets a NaN.
TEST_F(ViewLayerTest, OverflowsAndInvalidOperationsRaiseTheirFaults)
{
    // In the table, typeid(void) marks an action that must raise nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Output slots for WorldToView; their values are never checked, only the fault is.
    double vx = 0, vy = 0, vz = 0;
    const struct {
        const char* what;
        std::function<void()> action;
        std::type_index fault;
    } cases[] = {
        {"difference beyond double", [&] { image->SetViewOrigin(-1e308, 0, 0); image->WorldToView(1e308, 0, 0, vx, vy, vz); },
         typeid(EOverflow)},
        {"sum beyond double",
         [&] { image->SetViewNormal(1, 1, 1); image->WorldToView(1.5e308, 1.5e308, 1.5e308, vx, vy, vz); },
         typeid(EOverflow)},
        {"NaN point", [&] { image->WorldToView(nan, 0, 0, vx, vy, vz); }, typeid(EInvalidOp)},
        {"largest finite point", [&] { image->WorldToView(1.7e308, -1.7e308, 0, vx, vy, vz); }, typeid(void)},
        // Only the third component decides the eye-in-the-plane branch; a
        // NaN there, or in a component the branch leaves unused, still fails.
        {"NaN eye height", [&] { image->SetEyePoint(1, 2, nan); }, typeid(EInvalidOp)},
        {"NaN eye in the plane", [&] { image->SetEyePoint(nan, 2, 0); }, typeid(EInvalidOp)},
        {"eye slope beyond double", [&] { image->SetEyePoint(1e300, 0, 1e-9); }, typeid(EOverflow)},
        {"eye beyond double", [&] { image->SetViewOrigin(-1e308, 0, 0); image->SetEyePoint(1e308, 0, 1); },
         typeid(EOverflow)},
        {"NaN view origin", [&] { image->SetViewOrigin(0, nan, 0); }, typeid(EInvalidOp)},
        {"NaN up vector", [&] { image->SetViewUp(nan, 1, 0); }, typeid(EInvalidOp)},
        {"up vector beyond double", [&] { image->SetViewUp(1e200, 1e200, 0); }, typeid(EOverflow)},
        {"normal beyond double", [&] { image->SetViewNormal(1e200, 0, 0); }, typeid(EOverflow)},
    };
    // Worked overflows: 1e308 - (-1e308) = 2e308 is past the largest double, about 1.8e308. With
    // the normal (1, 1, 1) the third view coordinate adds three terms of about 0.87e308 each. The
    // eye slope 1e300 / 1e-9 gives 1e309.
    for (const auto& c : cases) {
        // A failed setter leaves its input stored; clear the inputs so that
        // the defaults can be computed again.
        image->ViewOrigin = TVector3{};
        image->EyePoint = TVector3{};
        image->ViewUp = TVector3{};
        image->SetDefaults3D();
        // faultOf runs the action and yields the type of the fault it raised. The name is printed
        // so that a mismatch shows which type came instead.
        const std::type_index fault = faultOf(c.action);
        EXPECT_EQ(fault, c.fault) << c.what << ": " << fault.name();
    }
}

// A NaN that reaches the projection through the fields themselves takes the
// division, never the stand-in factors of an eye in the view plane.
TEST_F(ViewLayerTest, NaNEyeHeightNeverTakesTheInPlaneFactors)
{
    // Written straight into the field, past SetEyePoint, so only UpdateProjection meets the NaN.
    image->EyePoint[3] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(image->UpdateProjection(), EInvalidOp);
    // Every ordered comparison with NaN is false, so the NaN cannot pass as a height below the
    // tolerance. The -1e20 pair must therefore not appear.
    EXPECT_NE(image->Projection[3][1], -1e20);
}
