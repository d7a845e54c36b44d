// InitBackpointers, and what loading the library installs by itself: the routine table, the
// factory hooks and the String fallback factory, so that strings and text routines work
// before InitBackpointers runs and after the last stop takes the factory away.
#include "runtime/locale/InitBackpointers.h"

#include "platform/strings/Routines.h"
#include "platform/strings/String.h"
#include "runtime/text/Converters.h"
#include "runtime/locale/LocalizableSys.h"
#include "runtime/text/StringFactory.h"
#include "runtime/locale/TextRoutines.h"

namespace zel {
namespace {

// Stores our routines (or, at unload, nulls) into the routine table and the factory hooks.
void StoreRoutines(bool inInstall) {
  auto pick = [inInstall](auto inRoutine) { return inInstall ? inRoutine : nullptr; };
  pou_detectUnicodeSignature = pick(&text::DetectUnicodeSignature);
  pou_isalpha = pick(&text::IsAlphaUnit);
  pou_isdigit = pick(&text::IsDigitUnit);
  pou_isspace = pick(&text::IsSpaceUnit);
  pou_toupper = pick(&text::ToUpperUnit);
  pou_strchr = pick(&text::FindFirst);
  pou_strrchr = pick(&text::FindLast);
  pou_strlen = pick(&text::LengthU);
  pou_strcmp_uu = pick(&text::CompareUU);
  pou_strcmp_ua = pick(&text::CompareUA);
  pou_strcmp_au = pick(&text::CompareAU);
  pou_stricmp_uu = pick(&text::CaseCompareUU);
  pou_stricmp_ua = pick(&text::CaseCompareUA);
  pou_stricmp_au = pick(&text::CaseCompareAU);
  pou_strncmp_uu = pick(&text::CompareNUU);
  pou_strncmp_ua = pick(&text::CompareNUA);
  pou_strncmp_au = pick(&text::CompareNAU);
  pou_strcoll_uu = pick(&text::CollateUU);
  pou_strcoll_ss = pick(&text::CollateSS);
  pou_strcpy_uu = pick(&text::CopyUU);
  pou_strcpy_ua = pick(&text::CopyUA);
  pou_strncat = pick(&text::AppendN);
  pou_strncpy = pick(&text::CopyN);
  pou_u2a = pick(&text::NarrowText);
  pou_a2u = pick(&text::WidenText);
  pou_strFromWCS = pick(&text::WcsConversion);
  pou_strToWCS = pick(&text::WcsConversion);
  pFromUnicodeToDefaultCP = pick(&text::ToDefaultCodePage);
  pFromDefaultCPToUnicode = pick(&text::FromDefaultCodePage);

  internal::pGetLocalizableSys_Shared = pick(&GetLocalizableSys);
  internal::pGetLocalizableSys_Exclusive = pick(&GetLocalizableSys);
  internal::pCreateConverter_void = pick(&CreateDefaultConverter);
  internal::pCreateConverter_a = pick(&CreateConverter);
  internal::pCreateLocale = pick(&CreateLocale);
}

// Made before every other object of the library (init_priority), so that their constructors
// may already use strings; the factory is made inside its constructor and so outlives it. At
// unload the shared runtime forgets everything of ours.
struct LoadTimeInstaller {
  LoadTimeInstaller() : mFactory(GetStringFactory()) {
    String::sFallbackFactory = &GetStringFactory;
    StoreRoutines(true);
  }
  ~LoadTimeInstaller() {
    if (String::sFallbackFactory == &GetStringFactory) String::sFallbackFactory = nullptr;
    if (String::sFactory == mFactory) String::sFactory = nullptr;
    if (pou_strlen == &text::LengthU) StoreRoutines(false);
  }
  I_StringFactory* mFactory;
};

__attribute__((init_priority(101))) const LoadTimeInstaller sLoadTimeInstaller;

}  // namespace
}  // namespace zel

// May be called more than once: each call stores the same routines and the same factory.
// It writes without a lock and is meant to run before strings are used.
extern "C" void InitBackpointers() {
  zel::String::sFactory = zel::GetStringFactory();
  zel::StoreRoutines(true);
}
