#pragma once

#include "gallery.h"

/// For sheets that show the real world from the player's camera.
namespace ondrevo {

enum class Hour { Night, Morning, Afternoon, Snow };

/// Sets the sky, the lights and the weather, and lets them settle.
void SetHour(Gallery& gallery, Hour hour);
/// Takes the real rig along, since the weather follows it and buttons turn to it. With no label, says where it stood.
void ShootFromRig(Gallery& gallery, float height, float yaw, const std::string& label = {});

}  // namespace ondrevo
