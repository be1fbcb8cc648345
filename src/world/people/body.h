#pragma once

#include "world/kit/model.h"
#include "world/people/looks.h"

namespace ondrevo {

/// Somebody with a prop, standing as `RestSkeleton` does. Skirts hang differently on the `seated`. Each is made once.
MeshRef BodyMesh(Character character, Prop prop, bool seated = false);

/// A head with its hair and hat, about its own middle. `vivid` is how much of their colour the marks keep.
Model HeadModel(const Look& look, float vivid);
/// About the point where it is held, for one who faces +z.
Model PropModel(Prop prop);

}  // namespace ondrevo
