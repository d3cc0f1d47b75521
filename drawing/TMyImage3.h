#pragma once
// The drawing surface with a 3D viewing state: a view frame (reference
// point, view-plane normal, up vector) and an oblique parallel projection
// fixed by an eye point. It keeps the derived rotation and projection up to
// date; drawing itself stays 2D.
#include "base/CheckedArray.h"
#include "drawing/TMyImage2.h"

// Components 1, 2, 3 are the X, Y, Z axes (world or view).
using TVector3 = base::TCheckedArray<double, 3, 1>;
using TMatrix3x3 = base::TCheckedArray<TVector3, 3, 1>;
// Row j is world axis j, column k is view-plane axis x or y.
using TMatrix3x2 = base::TCheckedArray<base::TCheckedArray<double, 2, 1>, 3, 1>;

class TMyImage3 : public TMyImage2 {
    Q_OBJECT
public:
    explicit TMyImage3(QWidget* AOwner);

    TMatrix3x2 Projection{};
    // Row i is view axis i in world coordinates.
    TMatrix3x3 Rotation{};
    TVector3 ViewOrigin{};
    TVector3 EyePoint{};
    TVector3 EyeView{};
    TVector3 ViewNormal{};
    TVector3 ViewUp{};

    void SetDefaults3D();
    void SetViewNormal(double X, double Y, double Z);
    void SetViewUp(double X, double Y, double Z);
    void SetViewOrigin(double X, double Y, double Z);
    void SetEyePoint(double X, double Y, double Z);
    void WorldToView(double X, double Y, double Z, double& VX, double& VY, double& VZ) const;
    void UpdateRotation();
    void UpdateProjection();

private:
    void rotateRows(int a, int b, double c, double s);
};
