#pragma once

#include <vtkOpenGLSphereMapper.h>

// Spheres drawn as one screen-facing triangle per point, shaded and given their depth
// as a sphere by the fragment shader: the vertex markers of a large building cost a few
// thousand triangles a frame instead of a sphere mesh each. The radius of each point is
// its "Radios" value; the bounds take in the spheres, not only their centres, so the
// camera's reset and clipping range keep the outermost markers whole.
class MapeadorEsferas : public vtkOpenGLSphereMapper {
public:
    static MapeadorEsferas* New();
    vtkTypeMacro(MapeadorEsferas, vtkOpenGLSphereMapper);

protected:
    MapeadorEsferas();
    void ComputeBounds() override;
};
