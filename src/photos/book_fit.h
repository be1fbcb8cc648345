#pragma once

#include "engine/scene/component.h"

namespace ondrevo {

/// Shrinks the book on a narrow screen, so that the page arrows have room beside its prints. Depths stay as they are,
/// because the prints' flights are measured in them.
class BookFit final : public Component {
 private:
  void Update() override;
};

}  // namespace ondrevo
