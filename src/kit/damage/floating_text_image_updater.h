#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// On a pool of floating numbers that have a picture beside them: keeps that just left of a text of any length.
class FloatingTextImageUpdater : public Component {
public:
    explicit FloatingTextImageUpdater(const Props& props)
        : _perLetter(props.value("perLetter", 0.3f)), _gap(props.value("gap", 0.6f)) {}

    // From the middle of the text, in letter heights.
    float UpdateImagePosition(std::string_view input) const {
        return -_perLetter * static_cast<float>(input.size()) - _gap;
    }

private:
    float _perLetter;
    float _gap;
};

}  // namespace lf
