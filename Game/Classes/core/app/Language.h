// The edition's language number.
#pragma once

// The edition whose accounts come from another service.
inline constexpr char kLangThirdPartyAccounts = 7;

inline char g_Lang = 2;
// Whether the language's font has a fixed width.
inline char g_FontFixed = 0;
