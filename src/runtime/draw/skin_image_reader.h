#pragma once
// The skin checks' image reader on Qt: decodes a file as the skin window would (format by
// content, no colour management, no rotation) and searches its pixels for colours the way the
// window mask matches them.

#include "skin/skin_check.h"

namespace draw {

class QtSkinImageReader : public skin::SkinImageReader {
public:
    skin::ImageFacts Read(const std::filesystem::path& file, std::span<const skin::Colour> lookFor) override;
};

}  // namespace draw
