// The user's preferences in the Windows registry: the key path with its key named by one
// space, string values, value names matched without regard to case. Read back through the
// registry calls themselves, not through Qt.
#include "platform/preferences.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

using namespace k39;

namespace {

const wchar_t* const kKeyPath = L"SoftWare\\ \\K39";

// Deletes the key with all below it in the real registry of the user running the tests, so
// preferences stored there are lost. The result is ignored because the key may not exist.
void deleteKey()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, kKeyPath);
}

struct RegistryValue {
    bool found = false;
    DWORD type = REG_NONE;
    std::wstring text;
};

// Leaves found false when the value is missing or does not fit the buffer; REG_EXPAND_SZ text
// comes back unexpanded.
RegistryValue readValue(const wchar_t* name)
{
    RegistryValue value;
    wchar_t data[512] = {};
    // Holds back one character of the zeroed buffer, leaving 1022 of its 1024 bytes, so the text
    // ends even when the stored data has no terminator.
    DWORD size = sizeof(data) - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CURRENT_USER, kKeyPath, name, RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                     data, &size) == ERROR_SUCCESS) {
        value.found = true;
        value.text = data;
    }
    return value;
}

// The size is in bytes and for strings includes the terminator: L"0" takes 4. A failed ASSERT ends
// only this helper, and the calling test runs on.
void writeValue(const wchar_t* name, DWORD type, const void* data, DWORD size)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

class RegistryPreferences : public ::testing::Test
{
protected:
    // Also clears what a run that was cut short left behind.
    void SetUp() override { deleteKey(); }
    void TearDown() override { deleteKey(); }
};

} // namespace

TEST_F(RegistryPreferences, StoredAsStringsUnderTheKeyNamedBySpace)
{
    auto store = PreferenceStore::forCurrentUser();
    EXPECT_TRUE(store.setValue(QStringLiteral("Model"), QStringLiteral("3")));
    EXPECT_TRUE(store.setValue(QStringLiteral("language"), QStringLiteral("0")));

    // The store is still open here, so its values must reach the registry without waiting for its
    // destruction.
    const RegistryValue model = readValue(L"Model");
    ASSERT_TRUE(model.found);
    EXPECT_EQ(model.type, DWORD(REG_SZ));
    EXPECT_EQ(model.text, L"3");
    const RegistryValue language = readValue(L"language");
    ASSERT_TRUE(language.found);
    EXPECT_EQ(language.type, DWORD(REG_SZ));
    EXPECT_EQ(language.text, L"0");
    EXPECT_EQ(store.location(), QStringLiteral("\\HKEY_CURRENT_USER\\SoftWare\\ \\K39"));
}

TEST_F(RegistryPreferences, LanguageWrittenLowerCaseIsReadCapitalised)
{
    const wchar_t english[] = L"0";
    writeValue(L"language", REG_SZ, english, sizeof(english));
    EXPECT_EQ(PreferenceStore::forCurrentUser().value(QStringLiteral("Language")),
              QStringLiteral("0"));
}

TEST_F(RegistryPreferences, OneValueRemainsForBothSpellings)
{
    // Starts at "1", so the "0" read below shows that setValue replaced this value under its other
    // spelling.
    const wchar_t chinese[] = L"1";
    writeValue(L"Language", REG_SZ, chinese, sizeof(chinese));
    auto store = PreferenceStore::forCurrentUser();
    EXPECT_TRUE(store.setValue(QStringLiteral("language"), QStringLiteral("0")));
    EXPECT_EQ(store.value(QStringLiteral("LANGUAGE")), QStringLiteral("0"));
    EXPECT_EQ(readValue(L"Language").text, L"0");
}

// A REG_DWORD of 0 must read as the text "0", while binary data must read as an empty string, like
// a missing value.
TEST_F(RegistryPreferences, NumbersAndOtherTypes)
{
    const DWORD number = 0;
    writeValue(L"Language", REG_DWORD, &number, sizeof(number));
    const BYTE bytes[] = {1, 2};
    writeValue(L"Model", REG_BINARY, bytes, sizeof(bytes));
    const auto store = PreferenceStore::forCurrentUser();
    EXPECT_EQ(store.value(QStringLiteral("language")), QStringLiteral("0"));
    EXPECT_EQ(store.value(QStringLiteral("Model")), QString());
}

// SetUp has just removed the key, so the store has nothing to open.
TEST_F(RegistryPreferences, MissingKeyReadsEmpty)
{
    EXPECT_EQ(PreferenceStore::forCurrentUser().value(QStringLiteral("Language")), QString());
}
