// The JNI side of the calls into and out of Java. Texts cross as real UTF-8, not as JNI's modified form, which would
// mangle characters outside the basic plane.
#pragma once

#include "Engine/io/JavaClass.h"

#include <jni.h>

namespace engine::jni
{
// Nothing for a null string.
std::optional<std::string> toText(JNIEnv* env, jstring string);

// A new local reference.
jstring toJava(JNIEnv* env, const std::string& text);

// An exception that the method throws is cleared and gives no result.
JavaResult callStatic(JavaVM& machine, const JavaCall& call);
} // namespace engine::jni
