#include "engine/render/gl/Programs.h"

#include "engine/system/Log.h"

namespace qel::gl {
namespace {

constexpr std::string_view kErrorSource = R"(
#ifdef VERTEX
layout(std140, binding = 0) uniform View { mat4 uWorldToClip; };
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 aObjectToWorld;
void main() { gl_Position = uWorldToClip * aObjectToWorld * vec4(aPosition, 1.0); }
#else
out vec4 oColour;
void main() { oColour = vec4(vec3(1, 0, 1) * ((int(gl_FragCoord.x) ^ int(gl_FragCoord.y)) / 8 % 2 == 0 ? 0.8 : 0.3), 1); }
#endif
)";

std::string CompileStage(GLuint program, GLenum stage, std::string_view defines, std::string_view source)
{
    const std::string text = fmt::format("#version 450 core\n#define {}\n{}{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines, source);
    const char* letters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &letters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    return log;
}

/// Throws a std::runtime_error with what the compiler said.
ProgramName Link(std::string_view defines, std::string_view source)
{
    auto program = ProgramName::New();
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
    if (location < 0 || isTheEngines)
        return;

    if (const auto shape = ShapeOf(type)) {
        if (program.slots.size() == kShadowUnit)
            throw std::runtime_error("it has too many textures");
        const auto& samplers = shader.header().samplers;
        const auto how = samplers.find(name);
        glProgramUniform1i(program.name, location, GLint(program.slots.size()));
        program.slots.push_back({name, *shape, how != samplers.end() ? how->second : Shader::Sampler()});
    } else {
        const bool isTiling = type == GL_FLOAT_VEC4 && name.ends_with(kTiling);
        name.remove_suffix(isTiling ? kTiling.size() : 0);
        program.uniforms.push_back({name, location, type, isTiling});
    }
}

Program Compile(const Shader& shader, std::string_view defines)
try {
    Program program{Link(defines, shader.source())};
    program.lightMask = glGetUniformLocation(program.name, "uLightMask");
    program.receivesShadows = glGetUniformLocation(program.name, "uReceivesShadows");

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

Programs::Programs() : _error{Link({}, kErrorSource)} {}

const Program* Programs::For(const Material* material, Pass pass)
{
    if (!material || !material->shader())
        return nullptr;

    size_t key = 0;
    ForEachKeyword(*material, pass, [&](std::string_view keyword) { key += std::hash<std::string_view>()(keyword); });
    const auto [variant, isNew] = _variants[material->shader()].try_emplace(key);
    if (isNew) {
        std::string defines;
        ForEachKeyword(*material, pass,
                       [&](std::string_view keyword) { defines += fmt::format("#define {}\n", keyword); });
        variant->second = Compile(*material->shader(), defines);
    }
    return variant->second.name ? &variant->second : nullptr;
}

}
