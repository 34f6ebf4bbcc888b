#pragma once

#include <vtkPropCollection.h>
#include <vtkRenderer.h>

// Putting a prop into a renderer and taking it out, its presence known from the prop's
// consumers: the renderer's own check walks its whole prop list, which makes drawing a
// large building quadratic in its polygons.
inline void anadirActor(vtkRenderer* renderer, vtkProp* actor) {
    if (!renderer || !actor || actor->IsConsumer(renderer)) return;
    renderer->GetViewProps()->AddItem(actor);
    actor->AddConsumer(renderer);
}

inline void quitarActor(vtkRenderer* renderer, vtkProp* actor) {
    if (renderer && actor && actor->IsConsumer(renderer)) renderer->RemoveActor(actor);
}
