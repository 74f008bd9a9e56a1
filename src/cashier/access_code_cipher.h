#pragma once
// The access-code cipher of the hospital's user registry, kept only because
// the registry stores its codes in this form: the key, start value and
// modulus are the workstation's settings, never built into the program.
#include <QString>
#include <optional>

namespace cashier {

struct CipherSettings {
    QString key;       // 13 capital letters
    int startValue = 0; // 16 to 255
    int modulus = 0;    // 1 to 256
};

// The settings of section "Access Code Cipher" (Key, StartValue, Modulus),
// or nothing when they are missing or out of range.
std::optional<CipherSettings> cipherSettings();

// Whether every character of the text has a code in the single-byte code
// page the cipher works in; a text that has not cannot be enciphered.
bool inCipherCodePage(const QString& text);

// Mode "E" enciphers the text, "D" deciphers it; any other mode, and a text
// with a character outside the single-byte code page, give empty text.
QString AccessCodeCipher(const QString& mode, const CipherSettings& settings, const QString& text);

} // namespace cashier
