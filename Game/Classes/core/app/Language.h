// The edition's language number.
#pragma once

// The edition whose accounts come from another service.
inline constexpr char kLangThirdPartyAccounts = 7;

inline char g_Lang = 2;
