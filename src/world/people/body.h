#pragma once

#include "world/kit/model.h"
#include "world/people/looks.h"

namespace ondrevo {

/// Somebody with a prop, standing as `RestSkeleton` does. Each is made once.
MeshRef BodyMesh(Character character, Prop prop);

/// A head with its hair and hat, about its own middle. `vivid` is how much of their colour the marks keep.
Model HeadModel(const Look& look, float vivid);
/// About the point where it is held, for one who faces +z.
Model PropModel(Prop prop);

}  // namespace ondrevo
