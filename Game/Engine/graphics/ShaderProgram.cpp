/*
 * Keeps shader text and uniform values in memory and turns the text into a GL program at the first
 * use(). Each successful use() makes the program current, then sends the matrix and time, then the
 * remembered samplers and uniforms. New sources drop the GL program but not the remembered values,
 * so the next use() links again and sends them to the new one. The stored name tells three states
 * apart: unset is not tried yet, 0 is failed, and others are linked programs.
 */
#include "Engine/graphics/ShaderProgram.h"

#include "Engine/base/Clock.h"
#include "Engine/base/Log.h"
#include "Engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine
{

namespace
{

// GLSL ES has no default float precision in fragment shaders; without this a source with plain
// floats would not compile.
constexpr const char* kFragmentPreamble = "precision mediump float;\n";
// Vertices are visible from this far behind the screen to this far before it.
constexpr float kDepthRange = 1024;
// u_time starts over before a float gets too coarse for smooth motion.
constexpr std::int64_t kTimePeriodMs = 3'600'000;

// The log calls for shaders and for programs have the same signature, so one helper serves both.
// Text beyond 1023 characters is cut.
void logInfo(GLuint object, decltype(&glGetShaderInfoLog) getInfoLog)
{
    std::array<char, 1024> text{};
    getInfoLog(object, text.size(), nullptr, text.data());
    logError("shader: %s", text.data());
}

void attachShader(GLuint program, GLenum type, const std::string& source)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A shader that does not compile is only logged here. The link then fails too, and link() acts
    // on that.
    if (!compiled)
        logInfo(shader, glGetShaderInfoLog);

    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives as long as the program needs it.
    glDeleteShader(shader);
}

} // namespace

const char* const ShaderProgram::kPositionTextureColorVertexShader = R"(
uniform mat4 u_mvpMatrix;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main()
{
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

ShaderProgram::~ShaderProgram()
{
    unlink();
}

void ShaderProgram::setSources(std::string vertexShader, std::string fragmentShader)
{
    unlink();
    m_vertexShader = std::move(vertexShader);
    m_fragmentShader = std::move(fragmentShader);
}

void ShaderProgram::setSampler(const std::string& name, int textureUnit)
{
    m_samplers[name] = textureUnit;
}

void ShaderProgram::setUniform(const std::string& name, std::initializer_list<float> values)
{
    m_uniforms[name] = values;
}

void ShaderProgram::setUniformArray(const std::string& name, int components, std::vector<float> values)
{
    m_uniformArrays[name] = {components, std::move(values)};
}

bool ShaderProgram::use(const AffineTransform& toWorld)
{
    // A failed link is stored as 0, which counts as set, so a broken program is not compiled and
    // logged again at every draw.
    if (!m_glName.isSet())
        link();
    if (m_glName.get() == 0)
        return false;

    glUseProgram(m_glName.get());
    sendBuiltInUniforms(toWorld);
    sendOwnUniforms();
    return true;
}

void ShaderProgram::link()
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, m_vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentPreamble + m_fragmentShader);
    // Locations take effect only at the next link, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, kAttributePosition, "a_position");
    glBindAttribLocation(program, kAttributeColor, "a_color");
    glBindAttribLocation(program, kAttributeTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        logInfo(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        m_glName.set(0);
        return;
    }
    m_glName.set(program);
    m_matrixLocation = glGetUniformLocation(program, "u_mvpMatrix");
    m_timeLocation = glGetUniformLocation(program, "u_time");
}

void ShaderProgram::unlink()
{
    if (const GLuint program = m_glName.get())
        glDeleteProgram(program);
    m_glName.clear();
}

void ShaderProgram::sendBuiltInUniforms(const AffineTransform& toWorld) const
{
    const Size design = Renderer::shared().getDesignSize();
    // Maps the design area to GL's -1 to 1: with a width of 480, x = 0 gives -1, 240 gives 0 and
    // 480 gives 1.
    const AffineTransform projection{2 / design.width, 0, 0, 2 / design.height, -1, -1};
    const AffineTransform m = toWorld.then(projection);
    // Each inner brace is a column, the order GL expects. A z of 1024 becomes -1, the near plane,
    // and -1024 becomes 1, the far plane.
    const GLfloat columns[4][4] = {{m.a, m.b, 0, 0}, {m.c, m.d, 0, 0}, {0, 0, -1 / kDepthRange, 0}, {m.tx, m.ty, 0, 1}};
    glUniformMatrix4fv(m_matrixLocation, 1, GL_FALSE, columns[0]);

    // The location is -1 when the shader does not use u_time.
    if (m_timeLocation >= 0)
        glUniform1f(m_timeLocation, static_cast<float>(Clock::steadyMilliseconds() % kTimePeriodMs) / 1000);
}

void ShaderProgram::sendOwnUniforms() const
{
    const GLuint program = m_glName.get();
    // GL ignores a location of -1, so values for names that the shader lacks are harmless here and
    // below.
    for (const auto& [name, unit] : m_samplers)
        glUniform1i(glGetUniformLocation(program, name.c_str()), unit);

    // Indexed by the number of components less one: three values go to glUniform3fv. Uniforms with
    // no values or more than four are skipped.
    const std::array sendBySize{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    for (const auto& [name, values] : m_uniforms)
    {
        if (!values.empty() && values.size() <= sendBySize.size())
            sendBySize[values.size() - 1](glGetUniformLocation(program, name.c_str()), 1, values.data());
    }
    for (const auto& [name, array] : m_uniformArrays)
    {
        const auto& [components, values] = array;
        if (components < 1 || components > static_cast<int>(sendBySize.size()) || values.empty())
            continue;
        // Counts whole vectors only: 7 floats of 2 components send 3 vectors and leave out the
        // last float.
        const auto count = static_cast<GLsizei>(values.size() / static_cast<size_t>(components));
        sendBySize[components - 1](glGetUniformLocation(program, name.c_str()), count, values.data());
    }
}

} // namespace engine
