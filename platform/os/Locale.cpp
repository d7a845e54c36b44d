// The code page from the environment's locale (newlocale + nl_langinfo_l), setlocale, and the
// time category's formats (nl_langinfo).
#include "platform/os/Locale.h"

#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include <cstring>

namespace zel::os {

namespace {

// The single-byte code pages of Windows, as the text that follows "windows-".
constexpr const char* kWindowsCodePages[] = {"874",  "1250", "1251", "1252", "1253",
                                             "1254", "1255", "1256", "1257", "1258"};

const char* EnvironmentCodePage() noexcept {
  locale_t environment = newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (environment == locale_t{}) return AnsiCodePageOf(nullptr);
  const char* page = AnsiCodePageOf(nl_langinfo_l(CODESET, environment));
  freelocale(environment);
  return page;
}

}  // namespace

const char* AnsiCodePageOf(const char* inCodeset) noexcept {
  if (inCodeset != nullptr) {
    const char* number = nullptr;
    if (strncasecmp(inCodeset, "CP", 2) == 0) {
      number = inCodeset + 2;
    } else if (strncasecmp(inCodeset, "WINDOWS-", 8) == 0) {
      number = inCodeset + 8;
    }
    if (number != nullptr) {
      for (const char* page : kWindowsCodePages) {
        if (std::strcmp(number, page) == 0) return page;
      }
    }
  }
  return "1252";
}

const char* AnsiCodePage() noexcept {
  static const char* const sPage = EnvironmentCodePage();  // initialised once, thread-safe
  return sPage;
}

void SetNumericLocaleC() noexcept { setlocale(LC_NUMERIC, "C"); }

std::string LocaleDateFormat() {
  const char* format = nl_langinfo(D_FMT);
  return format != nullptr ? std::string(format) : std::string();
}

std::string LocaleTimeFormat() {
  const char* format = nl_langinfo(T_FMT);
  return format != nullptr ? std::string(format) : std::string();
}

}  // namespace zel::os
