#pragma once
// The ANSI code page of the templates (Windows-1252) and UTF-8, the engine's text in memory.

#include <string>
#include <string_view>

namespace newproj {

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined map to
// the C1 controls of the same value, so a round trip keeps every byte.
std::string AnsiToUtf8(std::string_view ansi);

// Characters the code page cannot hold (and malformed UTF-8) become '?', the code page's
// default character.
std::string Utf8ToAnsi(std::string_view utf8);

// True when every character of well-formed UTF-8 text has a byte in the code page.
bool FitsCodePage(std::string_view utf8);

// Upper case for ASCII and the letters of the code page; other characters stay as they are.
std::string Utf8ToUpper(std::string_view utf8);
// The first character in upper case, the rest unchanged.
std::string Utf8CapitalizeFirst(std::string_view utf8);

// XML text of the same characters, in ASCII only: the five markup characters as their entities
// and every character beyond ASCII as "&#N;", so it reads the same under any declared encoding.
// A malformed byte becomes U+FFFD.
std::string Utf8ToXmlText(std::string_view utf8);

}  // namespace newproj
