// A TrueType label that takes what the player types while it is attached to the keyboard. Its delegate may take over
// each insertion and deletion; without one, the label's own text changes.
#pragma once

#include "Engine/input/Ime.h"
#include "Engine/nodes/labels/LabelTTF.h"

#include <string_view>

namespace engine
{

class TextFieldTTF;

// Each answer true means that the delegate has dealt with it, and the field does nothing more.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool onTextFieldAttachWithIME(TextFieldTTF* /*sender*/) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* /*sender*/) { return false; }
    // UTF-8, with its length in bytes.
    virtual bool onTextFieldInsertText(TextFieldTTF* /*sender*/, const char* /*text*/, int /*length*/) { return false; }
    // The last character of the text, which would go.
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* /*sender*/, const char* /*deleted*/, int /*length*/)
    {
        return false;
    }
};

class TextFieldTTF : public LabelTTF, public ImeDelegate
{
public:
    ~TextFieldTTF() override;

    // Not owned.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return m_delegate; }

    bool attachWithIME() override;
    bool detachWithIME() override;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    std::string getContentText() const override { return getString(); }

private:
    TextFieldDelegate* m_delegate = nullptr;
};

} // namespace engine
