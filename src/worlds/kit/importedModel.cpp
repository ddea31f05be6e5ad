// The set-up of an imported model: a model read from a mesh text file of the
// bundle's "meshes" folder, scaled so that its largest coordinate becomes
// size·mu world units. A file that cannot be read gives an empty model (the
// loader says so) and the builder goes on.

#include "runtime/sdvListener.h"

#include "shapes/kinds/sdvExternal.h"

sdvExternal* sdvListener::kitImported(const std::string& name, const std::string& material, const std::string& file,
                                      int size, const char* order)
{
    auto* model = new sdvExternal(name, 'y', 0.5, 1, 4, 10.0);
    model->setMat(material);
    model->load(file, size, order);
    model->create();
    return model;
}
