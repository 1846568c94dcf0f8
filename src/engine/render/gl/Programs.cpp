/*
 * Turns a material's shader into linked OpenGL programs, one for each set of keywords that matters
 * to it, and keeps them. `Programs::For` sums up the keywords as a key, and on a new key writes
 * them as `#define` lines and has `Compile` build the program and list its uniforms and texture
 * slots. A failure is logged and kept as a program without a name, so it is not tried again on
 * each draw. For two eyes, the vertex stage is wrapped so that each instance picks its own layer.
 */
#include "engine/render/gl/Programs.h"

#include "engine/system/Log.h"

namespace qel::gl {
namespace {

// Both stages share one text, told apart by `VERTEX`. `others` and `more` are not read here, but
// they bring an eye to 4 * 64 + 2 * 16 = 288 bytes, which puts the second eye at its offset in the
// block. The chequer's squares are 8 pixels wide: at (8, 0) the sum gives 1 and the dark shade, at
// (8, 8) it gives 0 and the bright one.
constexpr std::string_view kErrorSource = R"(
#ifdef STEREO
#define EYE (gl_InstanceID & 1)
#else
#define EYE 0
#endif
#ifdef VERTEX
struct Eye { mat4 worldToClip; mat4 others[3]; vec4 more[2]; };
layout(std140, binding = 0) uniform View { Eye uEyes[2]; };
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 aObjectToWorld;
flat out int vEye;
void main() { gl_Position = uEyes[EYE].worldToClip * aObjectToWorld * vec4(aPosition, 1.0); }
#else
out vec4 oColour;
void main() { oColour = vec4(vec3(1, 0, 1) * ((int(gl_FragCoord.x) ^ int(gl_FragCoord.y)) / 8 % 2 == 0 ? 0.8 : 0.3), 1); }
#endif
)";

// The shader's own vertex stage is wrapped in one that sends each instance to the layer of its eye.
constexpr std::string_view kStereoExtension = "#extension GL_ARB_shader_viewport_layer_array : require\n";
// Renames the shader's `main` without having to parse its text, so that a second `main` can call
// it.
constexpr std::string_view kStereoMainBefore = "#define main DrawForOneEye\n";
// Relies on the shader to define `EYE` and declare `vEye`; without them its stereo variant does
// not compile.
constexpr std::string_view kStereoMainAfter = R"(
#undef main
void main()
{
    DrawForOneEye();
    vEye = EYE;
    gl_Layer = EYE;
}
)";

bool IsStereo(std::string_view defines)
{
    // The line break is part of the search, so a longer keyword that starts with STEREO does not
    // match.
    return defines.find("#define STEREO\n") != std::string_view::npos;
}

std::string CompileStage(GLuint program, GLenum stage, std::string_view defines, std::string_view source)
{
    const bool isVertex = stage == GL_VERTEX_SHADER, isStereo = IsStereo(defines);
    // The version has to come first and the extension before any code, so a shader's source must
    // hold no `#version` of its own.
    const std::string text = fmt::format(
        "#version 450 core\n{}#define {}\n{}{}{}{}", isStereo ? kStereoExtension : "", isVertex ? "VERTEX" : "FRAGMENT",
        defines, isStereo && isVertex ? kStereoMainBefore : "", source, isStereo && isVertex ? kStereoMainAfter : "");
    const char* letters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &letters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log;
}

/// Throws a std::runtime_error with what the compiler said.
ProgramName Link(std::string_view defines, std::string_view source)
{
    auto program = ProgramName::New();
    // The logs may hold mere warnings, so linking alone decides, and they are used only if it
    // fails.
    std::string complaints = CompileStage(program, GL_VERTEX_SHADER, defines, source);
    complaints += CompileStage(program, GL_FRAGMENT_SHADER, defines, source);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    char log[1024] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error(complaints + log);
}

std::optional<Texture::Shape> ShapeOf(GLenum type)
{
    switch (type) {
    case GL_SAMPLER_2D: return Texture::Shape::Flat;
    case GL_SAMPLER_3D: return Texture::Shape::Volume;
    case GL_SAMPLER_CUBE: return Texture::Shape::Cube;
    default: return std::nullopt;
    }
}

void AddUniform(Program& program, const Shader& shader, std::string_view name, GLint location, GLenum type)
{
    constexpr std::string_view kTiling = "Tiling";
    const bool isTheEngines = name.size() > 1 && name[0] == 'u' && std::isupper(name[1]);
    // Uniforms inside a block have no location, and names such as `uEyes`, a small u before a
    // capital, are not left to materials.
    if (location < 0 || isTheEngines)
        return;

    if (const auto shape = ShapeOf(type)) {
        // A slot's index is its texture unit, so materials get the units below `kShadowUnit`,
        // where the shadow maps are bound. `Compile` catches this and logs it.
        if (program.slots.size() == kShadowUnit)
            throw std::runtime_error("it has too many textures");
        const auto& samplers = shader.header().samplers;
        const auto how = samplers.find(name);
        glProgramUniform1i(program.name, location, GLint(program.slots.size()));
        program.slots.push_back({name, *shape, how != samplers.end() ? how->second : Shader::Sampler()});
    } else {
        // A vec4 called `rockTiling` is stored under `rock` and marked as its tiling; a float of
        // that name keeps its whole name.
        const bool isTiling = type == GL_FLOAT_VEC4 && name.ends_with(kTiling);
        name.remove_suffix(isTiling ? kTiling.size() : 0);
        program.uniforms.push_back({name, location, type, isTiling});
    }
}

Program Compile(const Shader& shader, std::string_view defines)
try {
    Program program{Link(defines, shader.source())};
    program.isLit = glGetProgramResourceIndex(program.name, GL_UNIFORM_BLOCK, "Lighting") != GL_INVALID_INDEX;

    GLint count = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.name, i, sizeof name, nullptr, &length, &type, name);
        AddUniform(program, shader, name, glGetUniformLocation(program.name, name), type);
    }
    return program;
} catch (const std::runtime_error& error) {
    Log::Error("The shader \"{}\" does not compile: {}", shader.name(), error.what());
    return {};
}

/// Only those that the shader tests for, so that the others make no variants.
void ForEachKeyword(const Material& material, Pass pass, FunctionRef<void(std::string_view)> visit)
{
    const auto offer = [&](std::string_view keyword) {
        if (material.shader()->Uses(keyword))
            visit(keyword);
    };
    for (const std::string& keyword : material.keywords())
        offer(keyword);
    if (pass == Pass::Shadow)
        offer("SHADOW_PASS");
    if (material.resolvedState().blend == Blend::Additive)
        offer("ADDITIVE");
}

}

Programs::Programs() : _error{Link({}, kErrorSource)}, _stereoError{Link("#define STEREO\n", kErrorSource)} {}

bool Programs::HasStereo()
{
    static const bool kHas = epoxy_has_gl_extension("GL_ARB_shader_viewport_layer_array");
    return kHas;
}

const Program* Programs::For(const Material* material, Pass pass, bool stereo)
{
    // What does not compile for one eye is told of once, and not tried for two.
    if (!material || !material->shader() || (stereo && !For(material, pass)))
        return nullptr;

    constexpr std::string_view kStereo = "STEREO";
    size_t key = stereo ? std::hash<std::string_view>()(kStereo) : 0;
    // A sum does not depend on order, so materials that list the same keywords differently share a
    // program.
    ForEachKeyword(*material, pass, [&](std::string_view keyword) { key += std::hash<std::string_view>()(keyword); });
    const auto [variant, isNew] = _variants[material->shader()].try_emplace(key);
    if (isNew) {
        std::string defines = stereo ? fmt::format("#define {}\n", kStereo) : "";
        ForEachKeyword(*material, pass,
                       [&](std::string_view keyword) { defines += fmt::format("#define {}\n", keyword); });
        variant->second = Compile(*material->shader(), defines);
    }
    // Nodes of a map stay where they are as it grows, so the pointer outlasts later additions.
    return variant->second.name ? &variant->second : nullptr;
}

}
