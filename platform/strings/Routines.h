// The routine table of the shared runtime: UTF-16 text routines (pou_...), the two default
// code-page conversions and the factory hooks, all filled by the loading library's
// InitBackpointers. Until then every pointer is null.
//
// Text is UTF-16 (char16_t) or single-byte; lengths of -1 mean up to the terminator.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"

namespace zel {

// Declares typed function pointers through which code calls text routines that are supplied at run
// time. A call looks like an ordinary function call but goes through a variable, so one made while
// the pointer is null is undefined; test the pointer wherever it may not be filled yet. The
// forward declarations are enough because the signatures use these classes only by pointer, by
// reference or as a template argument.
class String;
class I_Collator;
class I_Converter;
class I_Locale;
class I_Localizable;

using DetectSignatureFn = const char* (*)(const char*, int, int*, int*);
using ClassifyFn = bool (*)(long);
using CaseFn = char16_t (*)(char16_t);
using FindCharFn = char16_t* (*)(const char16_t*, char16_t);
using LengthFn = int (*)(const char16_t*);
using CompareUUFn = int (*)(const char16_t*, const char16_t*);
using CompareUAFn = int (*)(const char16_t*, const char*);
using CompareAUFn = int (*)(const char*, const char16_t*);
using CompareNUUFn = int (*)(const char16_t*, const char16_t*, int);
using CompareNUAFn = int (*)(const char16_t*, const char*, int);
using CompareNAUFn = int (*)(const char*, const char16_t*, int);
using CollateUUFn = int (*)(const char16_t*, int, const char16_t*, int, I_Collator*);
using CollateSSFn = int (*)(const String&, const String&, I_Collator*);
using CopyUUFn = char16_t* (*)(char16_t*, const char16_t*);
using CopyUAFn = char16_t* (*)(char16_t*, const char*);
using CopyNFn = char16_t* (*)(char16_t*, const char16_t*, int);
using NarrowFn = void (*)(const char16_t*, char*, int, bool);
using WidenFn = void (*)(const char*, char16_t*, int, bool);
using WcsFn = char16_t* (*)(char16_t*, int, int*, const char16_t*, int, int*);
using ToDefaultCPFn = int (*)(const char16_t*, int, char*, int);
using FromDefaultCPFn = int (*)(const char*, int, char16_t*, int);

extern OSTRANA_EXPORT DetectSignatureFn pou_detectUnicodeSignature;
// The classifiers take a long: a signed char holding 0xE9 would arrive as -23, so widen through an
// unsigned type first.
extern OSTRANA_EXPORT ClassifyFn pou_isalpha;
extern OSTRANA_EXPORT ClassifyFn pou_isdigit;
extern OSTRANA_EXPORT ClassifyFn pou_isspace;
extern OSTRANA_EXPORT CaseFn pou_toupper;
// Takes const text but returns a non-const pointer, so the type does not stop a caller from
// writing through the result.
extern OSTRANA_EXPORT FindCharFn pou_strchr;
extern OSTRANA_EXPORT FindCharFn pou_strrchr;
extern OSTRANA_EXPORT LengthFn pou_strlen;
extern OSTRANA_EXPORT CompareUUFn pou_strcmp_uu;
// The suffix gives the forms in argument order, u for UTF-16 and a for single-byte. Swapping the
// arguments needs the matching pointer, here pou_strcmp_au.
extern OSTRANA_EXPORT CompareUAFn pou_strcmp_ua;
extern OSTRANA_EXPORT CompareAUFn pou_strcmp_au;
extern OSTRANA_EXPORT CompareUUFn pou_stricmp_uu;
extern OSTRANA_EXPORT CompareUAFn pou_stricmp_ua;
extern OSTRANA_EXPORT CompareAUFn pou_stricmp_au;
extern OSTRANA_EXPORT CompareNUUFn pou_strncmp_uu;
extern OSTRANA_EXPORT CompareNUAFn pou_strncmp_ua;
extern OSTRANA_EXPORT CompareNAUFn pou_strncmp_au;
// Each text is followed by its own length here, unlike the plain comparisons above.
extern OSTRANA_EXPORT CollateUUFn pou_strcoll_uu;
extern OSTRANA_EXPORT CollateSSFn pou_strcoll_ss;
extern OSTRANA_EXPORT CopyUUFn pou_strcpy_uu;
extern OSTRANA_EXPORT CopyUAFn pou_strcpy_ua;
extern OSTRANA_EXPORT CopyNFn pou_strncat;
extern OSTRANA_EXPORT CopyNFn pou_strncpy;
// The source comes first here and in pou_a2u, while the copy routines above take the destination
// first. The return type is void, so no count or failure comes back.
extern OSTRANA_EXPORT NarrowFn pou_u2a;
extern OSTRANA_EXPORT WidenFn pou_a2u;
extern OSTRANA_EXPORT WcsFn pou_strFromWCS;
extern OSTRANA_EXPORT WcsFn pou_strToWCS;

// Also source first, each buffer followed by its size, but this pair returns an int.
extern OSTRANA_EXPORT ToDefaultCPFn pFromUnicodeToDefaultCP;
extern OSTRANA_EXPORT FromDefaultCPFn pFromDefaultCPToUnicode;

namespace internal {

// The system localizable's getter; it returns a counted reference.
using GetLocalizableFn = smart_ptr<I_Localizable> (*)();
using CreateConverterFn = I_Converter* (*)(const char*);
using CreateDefaultConverterFn = I_Converter* (*)();
using CreateLocaleFn = I_Locale* (*)(const char*);

extern OSTRANA_EXPORT GetLocalizableFn pGetLocalizableSys_Shared;
extern OSTRANA_EXPORT GetLocalizableFn pGetLocalizableSys_Exclusive;
extern OSTRANA_EXPORT CreateDefaultConverterFn pCreateConverter_void;
// The converter comes back as a raw pointer that the caller must delete; StToUTF16 puts it in a
// unique_ptr at once.
extern OSTRANA_EXPORT CreateConverterFn pCreateConverter_a;
extern OSTRANA_EXPORT CreateLocaleFn pCreateLocale;

}  // namespace internal

}  // namespace zel
