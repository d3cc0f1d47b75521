#include "drawing/TMyImage3.h"

#include "base/CheckedMath.h"

#include <cmath>

using namespace base;

namespace {

constexpr TMatrix3x3 kIdentity3 = [] {
    TMatrix3x3 m{};
    for (int i = 1; i <= 3; ++i)
        m[i][i] = 1.0;
    return m;
}();

// Below this a length counts as zero and its direction as undefined.
constexpr double kTiny = 1e-10;
// Stands in for an infinite slope when the eye lies in the view plane.
constexpr double kHuge = 1e20;

// A row of a rotation times a vector, every product and sum checked.
double rowTimes(const TVector3& row, double x, double y, double z)
{
    const double xy = checkedFinite(checkedFinite(row[1] * x) + checkedFinite(row[2] * y));
    return checkedFinite(xy + checkedFinite(row[3] * z));
}

} // namespace

TMyImage3::TMyImage3(QWidget* AOwner) : TMyImage2(AOwner)
{
    SetDefaults3D();
}

void TMyImage3::SetDefaults3D()
{
    SetViewNormal(0, 0, 1);
    SetViewUp(0, 1, 0);
    SetViewOrigin(0, 0, 0);
    SetEyePoint(std::sqrt(3.0), 1, 6);
}

void TMyImage3::SetViewNormal(double X, double Y, double Z)
{
    const double g = std::sqrt(checkedFinite(checkedFinite(X * X) + checkedFinite(Y * Y) + checkedFinite(Z * Z)));
    // All three quotients before any field is written: a zero vector fails
    // here (0/0) and leaves the state as it was.
    const double x = checkedDivide(X, g);
    const double y = checkedDivide(Y, g);
    const double z = checkedDivide(Z, g);
    ViewNormal[1] = x;
    ViewNormal[2] = y;
    ViewNormal[3] = z;
    UpdateRotation();
}

void TMyImage3::SetViewUp(double X, double Y, double Z)
{
    ViewUp[1] = X;
    ViewUp[2] = Y;
    ViewUp[3] = Z;
    UpdateRotation();
}

void TMyImage3::SetViewOrigin(double X, double Y, double Z)
{
    ViewOrigin[1] = X;
    ViewOrigin[2] = Y;
    ViewOrigin[3] = Z;
    UpdateProjection();
}

void TMyImage3::SetEyePoint(double X, double Y, double Z)
{
    EyePoint[1] = X;
    EyePoint[2] = Y;
    EyePoint[3] = Z;
    UpdateProjection();
}

void TMyImage3::WorldToView(double X, double Y, double Z, double& VX, double& VY, double& VZ) const
{
    const double d1 = checkedFinite(X - ViewOrigin[1]);
    const double d2 = checkedFinite(Y - ViewOrigin[2]);
    const double d3 = checkedFinite(Z - ViewOrigin[3]);
    // Component by component: a fault in a later one keeps the earlier.
    VX = rowTimes(Rotation[1], d1, d2, d3);
    VY = rowTimes(Rotation[2], d1, d2, d3);
    VZ = rowTimes(Rotation[3], d1, d2, d3);
}

void TMyImage3::rotateRows(int a, int b, double c, double s)
{
    for (int k = 1; k <= 3; ++k) {
        const double ra = Rotation[a][k];
        const double rb = Rotation[b][k];
        Rotation[a][k] = c * ra - s * rb;
        Rotation[b][k] = s * ra + c * rb;
    }
}

void TMyImage3::UpdateRotation()
{
    const TVector3& d = ViewNormal;
    const TVector3& u = ViewUp;

    // From the identity each time, so no earlier view leaves a trace.
    Rotation = kIdentity3;

    // Turn the normal into the X-Z plane; a normal along X is there already.
    const double l1 = std::sqrt(d[2] * d[2] + d[3] * d[3]);
    if (l1 > kTiny)
        rotateRows(2, 3, d[3] / l1, d[2] / l1);

    // Then onto view Z. The normal has length 1, so (L1, -D1) is already a
    // cosine-sine pair.
    rotateRows(3, 1, l1, -d[1]);

    // Finally spin about view Z so that the up vector points along view Y,
    // unless it has no part across the normal.
    const double u1 = rowTimes(Rotation[1], u[1], u[2], u[3]);
    const double u2 = rowTimes(Rotation[2], u[1], u[2], u[3]);
    const double l2 = std::sqrt(checkedFinite(checkedFinite(u1 * u1) + checkedFinite(u2 * u2)));
    if (l2 > kTiny)
        rotateRows(1, 2, u2 / l2, u1 / l2);

    UpdateProjection();
}

void TMyImage3::UpdateProjection()
{
    WorldToView(EyePoint[1], EyePoint[2], EyePoint[3], EyeView[1], EyeView[2], EyeView[3]);
    const double t1 = EyeView[1];
    const double t2 = EyeView[2];
    const double t3 = EyeView[3];

    // Only a magnitude truly below the limit counts as in the plane; a NaN
    // goes on to the division, which raises.
    double u = kHuge;
    double v = kHuge;
    if (!(std::abs(t3) < kTiny)) {
        u = checkedDivide(t1, t3);
        v = checkedDivide(t2, t3);
    }

    for (int j = 1; j <= 3; ++j) {
        Projection[j][1] = Rotation[1][j] - u * Rotation[3][j];
        Projection[j][2] = Rotation[2][j] - v * Rotation[3][j];
    }
}
