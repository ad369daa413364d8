#pragma once
// The identity of the Tavoline banner control: what its library registers and what a host binds to.
// The program and the library are both built from this one header, so their identifiers always agree.

namespace tavoline {

inline constexpr char kProgId[] = "Tavoline_e.Tavoline";
inline constexpr char kClassId[] = "{88A224BF-40E2-4F06-8C07-9BE0F3BF24EA}";
// The default interface _Tavoline and the event interface __Tavoline.
inline constexpr char kInterfaceId[] = "{239404F8-56D7-4074-8A29-F7425E13F1BD}";
inline constexpr char kEventInterfaceId[] = "{824A4174-2EED-4431-8E0A-4A0D15146F70}";
inline constexpr char kTypeLibId[] = "{2C5CBB02-D60E-4FC8-8614-8AF7BFA1E220}";
inline constexpr char kTypeLibName[] = "Tavoline_e";
inline constexpr char kVersion[] = "1.0";

inline constexpr int kToolboxBitmapId = 30000;

// Members reached by late binding: the invokable method that sets the write-only GifFilePath, and
// the signal Click(), connected by name (SIGNAL(Click())).
inline constexpr char kGifFilePathSetter[] = "setGifFilePath";
inline constexpr char kClickSignature[] = "Click()";
inline constexpr int kDispIdGifFilePath = 0x68030000;
inline constexpr int kDispIdClick = 1;

} // namespace tavoline
