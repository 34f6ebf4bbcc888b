#pragma once

// The unique number of the process context that keys a drawable object's drawings in the
// 3D scene: 1 on the first call, then 2, 3 ... Never reset, never reused.
int dameCodigoUnico();
