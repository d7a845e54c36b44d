// The routine table's pointers: null until the loading library fills them.
#include "platform/strings/Routines.h"

namespace zel {

// Defines the single storage for each pointer that Routines.h declares extern. The nullptr
// initializers are constant, so the pointers are already null before any static constructor runs,
// and code that tests one that early reads null and not an indeterminate value.
DetectSignatureFn pou_detectUnicodeSignature = nullptr;
ClassifyFn pou_isalpha = nullptr;
ClassifyFn pou_isdigit = nullptr;
ClassifyFn pou_isspace = nullptr;
CaseFn pou_toupper = nullptr;
FindCharFn pou_strchr = nullptr;
FindCharFn pou_strrchr = nullptr;
LengthFn pou_strlen = nullptr;
CompareUUFn pou_strcmp_uu = nullptr;
CompareUAFn pou_strcmp_ua = nullptr;
CompareAUFn pou_strcmp_au = nullptr;
CompareUUFn pou_stricmp_uu = nullptr;
CompareUAFn pou_stricmp_ua = nullptr;
CompareAUFn pou_stricmp_au = nullptr;
CompareNUUFn pou_strncmp_uu = nullptr;
CompareNUAFn pou_strncmp_ua = nullptr;
CompareNAUFn pou_strncmp_au = nullptr;
CollateUUFn pou_strcoll_uu = nullptr;
CollateSSFn pou_strcoll_ss = nullptr;
CopyUUFn pou_strcpy_uu = nullptr;
CopyUAFn pou_strcpy_ua = nullptr;
CopyNFn pou_strncat = nullptr;
CopyNFn pou_strncpy = nullptr;
NarrowFn pou_u2a = nullptr;
WidenFn pou_a2u = nullptr;
WcsFn pou_strFromWCS = nullptr;
WcsFn pou_strToWCS = nullptr;

ToDefaultCPFn pFromUnicodeToDefaultCP = nullptr;
FromDefaultCPFn pFromDefaultCPToUnicode = nullptr;

namespace internal {

GetLocalizableFn pGetLocalizableSys_Shared = nullptr;
GetLocalizableFn pGetLocalizableSys_Exclusive = nullptr;
// StToUTF16 tests this pointer and the next before calling through them, and decodes the bytes
// itself when the one it needs is null.
CreateDefaultConverterFn pCreateConverter_void = nullptr;
CreateConverterFn pCreateConverter_a = nullptr;
CreateLocaleFn pCreateLocale = nullptr;

}  // namespace internal

}  // namespace zel
