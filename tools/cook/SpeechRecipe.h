#pragma once

#include "cook/Recipe.h"

namespace qel {

/// A line spoken by espeak-ng.
class SpeechRecipe final : public Recipe {
public:
    static void Describe(TypeBuilder<SpeechRecipe>& type);

    std::string extension() const override { return ".ogg"; }
    void Make(const std::filesystem::path& file) const override;

private:
    std::string _text;
    std::string _voice = "en-gb";  ///< A language, and perhaps a variant: "en-gb+f3".
    int _speed = 150;              ///< Words a minute.
    int _pitch = 50;               ///< In 0..99.
    float _peak = 0.7f;
};

}
