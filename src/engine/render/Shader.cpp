/*
 * Loads shaders and finds them by name. Decode only stores the file's bytes, and OnLoaded then
 * splits them at the divider, reads the header and builds the final source. Append goes through
 * the GLSL line by line, calls itself for each new include and hands the other lines to
 * NoteKeywords. The string that first held the file ends up holding the finished GLSL.
 */
#include "engine/render/Shader.h"

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/system/Log.h"

namespace qel {
namespace {

constexpr std::string_view kDivider = "\n---\n";

bool IsWordLetter(char letter)
{
    // std::isalnum is undefined for negative values, which a plain char can have outside ASCII.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

}

void Shader::Sampler::Describe(TypeBuilder<Sampler>& type)
{
    type.Field("unset", &Sampler::unset).Field("linear", &Sampler::linear).Field("clamps", &Sampler::clamps);
}

void Shader::Header::Describe(TypeBuilder<Header>& type)
{
    type.Field("queue", &Header::queue)
        .Field("state", &Header::state)
        .Field("values", &Header::values)
        .Field("samplers", &Header::samplers)
        .Field("needsDepth", &Header::needsDepth);
}

std::shared_ptr<Asset> Shader::Decode(std::string bytes, std::string_view)
{
    auto shader = std::make_shared<Shader>();
    shader->_source = std::move(bytes);
    return shader;
}

ShaderPtr Shader::Find(std::string_view name)
{
    std::string path = fmt::format("common/shaders/{}", name);
    std::erase_if(path, [](char letter) { return letter == ' ' || letter == '(' || letter == ')'; });
    try {
        ShaderPtr shader = Assets::Load<Shader>(path);
        shader->setName(std::string(name));
        return shader;
    } catch (const ContentError& error) {
        if (Engine::Get().options().checkContent)
            throw;
        Log::Error("The shader \"{}\" cannot be used: {}", name, error.what());
        return nullptr;
    }
}

void Shader::OnLoaded()
{
    // This empties _source, to which Append then adds. The views below point into `file`, so it
    // has to stay alive until the end.
    const std::string file = std::exchange(_source, {});
    const size_t divider = file.find(kDivider);
    if (divider == std::string::npos)
        throw ContentError("a shader needs a line of \"---\" after its header");

    const std::string_view header(file.data(), divider);
    Reader().Read(Json::Parse(header, path() + kExtensions[0]), _header);
    // The check keeps a default texture from the header from being replaced by null.
    for (const auto& [sampler, how] : _header.samplers)
        if (!_header.values.Has(sampler))
            _header.values.SetTexture(sampler, nullptr);

    std::vector<std::string> included;
    Append(std::string_view(file).substr(divider + kDivider.size()), int(std::ranges::count(header, '\n')) + 3,
           included);
}

void Shader::Append(std::string_view text, int firstLine, std::vector<std::string>& included)
{
    // The compiler's errors give each file by number: 0 for the shader, and then its includes as they are met.
    const size_t fileNumber = included.size();
    _source += fmt::format("#line {} {}\n", firstLine, fileNumber);

    for (int number = firstLine; !text.empty(); ++number) {
        const std::string_view line = TakeUntil(text, '\n');
        if (!line.starts_with("#include")) {
            NoteKeywords(line);
            (_source += line) += '\n';
            continue;
        }

        const std::vector<std::string_view> pieces = Split(line, '"');
        // The pieces are what stands before the first quote, the name, and what follows the second
        // quote, even if that is empty.
        if (pieces.size() != 3)
            throw ContentError("an #include needs a name in double quotes");
        const std::string file = fmt::format("common/shaders/include/{}.glsl", pieces[1]);
        if (!Assets::Get().files().Contains(file))
            throw ContentError(fmt::format("there is no \"{}\" to include", file));
        if (!std::ranges::count(included, file)) {
            // Listed before the call, so that the file gets its own number, and so that files
            // which include each other do not go round for ever.
            included.push_back(file);
            Append(Assets::Get().files().Read(file), 1, included);
        }
        _source += fmt::format("#line {} {}\n", number + 1, fileNumber);
    }
}

void Shader::NoteKeywords(std::string_view line)
{
    // A line of nothing but spaces gives npos, which is cut to the line's length and leaves it
    // empty.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (!line.starts_with("#if") && !line.starts_with("#elif"))
        return;
    // Takes every word, not only keywords: "#if defined(FOG)" adds "if", "defined" and "FOG".
    for (auto end = line.begin(); end != line.end();) {
        const auto start = std::find_if(end, line.end(), IsWordLetter);
        end = std::find_if_not(start, line.end(), IsWordLetter);
        if (start != end)
            _keywords.emplace(start, end);
    }
}

void NamedShader::Read(Reader&, const Json& json)
{
    try {
        shader = Shader::Find(json.string());
    } catch (const ContentError& error) {
        // Find lets this error out only when checkContent is on. The place in the JSON shows which
        // field named the shader.
        throw error.PlacedAt(json.place());
    }
}

}
