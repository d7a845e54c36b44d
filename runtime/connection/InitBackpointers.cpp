// InitBackpointers: the exported entry through which the host that loads the library fills
// the shared runtime's string factory hook, routine table and factory hooks.
#include "runtime/connection/InitBackpointers.h"

#include "platform/strings/Routines.h"
#include "platform/strings/String.h"
#include "runtime/connection/Converters.h"
#include "runtime/connection/LocalizableSys.h"
#include "runtime/connection/StringFactory.h"
#include "runtime/connection/TextRoutines.h"

// May be called more than once: each call stores the same routines and the same factory.
// It writes without a lock and is meant to run before strings are used.
extern "C" void InitBackpointers() {
  using namespace zel;
  String::sFactory = GetStringFactory();

  pou_detectUnicodeSignature = &text::DetectUnicodeSignature;
  pou_isalpha = &text::IsAlphaUnit;
  pou_isdigit = &text::IsDigitUnit;
  pou_isspace = &text::IsSpaceUnit;
  pou_toupper = &text::ToUpperUnit;
  pou_strchr = &text::FindFirst;
  pou_strrchr = &text::FindLast;
  pou_strlen = &text::LengthU;
  pou_strcmp_uu = &text::CompareUU;
  pou_strcmp_ua = &text::CompareUA;
  pou_strcmp_au = &text::CompareAU;
  pou_stricmp_uu = &text::CaseCompareUU;
  pou_stricmp_ua = &text::CaseCompareUA;
  pou_stricmp_au = &text::CaseCompareAU;
  pou_strncmp_uu = &text::CompareNUU;
  pou_strncmp_ua = &text::CompareNUA;
  pou_strncmp_au = &text::CompareNAU;
  pou_strcoll_uu = &text::CollateUU;
  pou_strcoll_ss = &text::CollateSS;
  pou_strcpy_uu = &text::CopyUU;
  pou_strcpy_ua = &text::CopyUA;
  pou_strncat = &text::AppendN;
  pou_strncpy = &text::CopyN;
  pou_u2a = &text::NarrowText;
  pou_a2u = &text::WidenText;
  pou_strFromWCS = &text::WcsConversion;
  pou_strToWCS = &text::WcsConversion;
  pFromUnicodeToDefaultCP = &text::ToDefaultCodePage;
  pFromDefaultCPToUnicode = &text::FromDefaultCodePage;

  internal::pGetLocalizableSys_Shared = &GetLocalizableSys;
  internal::pGetLocalizableSys_Exclusive = &GetLocalizableSys;
  internal::pCreateConverter_void = &CreateDefaultConverter;
  internal::pCreateConverter_a = &CreateConverter;
  internal::pCreateLocale = &CreateLocale;
}
