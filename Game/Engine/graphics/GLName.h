// The name of a GL object, which counts only for as long as the context that made it lives.
#pragma once

namespace engine
{

class GLName
{
public:
    GLName() = default;
    GLName(const GLName&) = delete;
    GLName& operator=(const GLName&) = delete;

    // Makes every name read as 0.
    static void forgetAll() { ++s_currentContext; }

    void set(unsigned name)
    {
        m_name = name;
        m_context = s_currentContext;
    }
    unsigned get() const { return isSet() ? m_name : 0; }
    // Also true after set(0), which records a failure that is not worth another try in this context.
    bool isSet() const { return m_context == s_currentContext; }
    void clear() { m_context = 0; }

private:
    static unsigned s_currentContext;

    unsigned m_name = 0;
    unsigned m_context = 0;
};

} // namespace engine
