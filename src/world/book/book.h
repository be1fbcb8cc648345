#pragma once

namespace ondrevo {

class Scene;

/// The book under the main camera with its pages and photographs, the flash, the section reveals and the developers'
/// picture tools. Each photograph starts with a camera that looks at the whole building; see photo_framing.h.
void BuildPhotoBook(Scene& scene);

}  // namespace ondrevo
