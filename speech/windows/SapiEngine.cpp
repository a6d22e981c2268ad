// Speech through SAPI 5, Windows' speech service: an ISpVoice set to an installed
// voice whose language is Japanese (0x411). SAPI speaks asynchronously on its own
// thread; the calls here only queue or purge, on the TSpeech's own thread, which holds
// the COM apartment.
#include <windows.h>

#include <objbase.h>
#include <sapi.h>

#include <cwchar>
#include <optional>
#include <string>

#include "speech/SpeechEngine.h"

namespace {

// The attribute a voice's token carries when its language is Japanese.
constexpr wchar_t kJapanese[] = L"Language=411";

// SAPI's rate (-10 to 10) for each speed. Each step multiplies the voice's own speed by
// the tenth root of 3 (10 is three times it): -4 gives 0.64 times, 4 gives 1.55 times.
long VoiceRate(TSpeechRate rate) {
  switch (rate) {
    case TSpeechRate::Slow:
      return -4;
    case TSpeechRate::Normal:
      return 0;
    case TSpeechRate::Fast:
      return 4;
  }
  return 0;
}

// A COM pointer released when it goes.
template <typename T>
class TComPtr {
 public:
  TComPtr() = default;
  ~TComPtr() { Reset(); }
  TComPtr(const TComPtr&) = delete;
  TComPtr& operator=(const TComPtr&) = delete;
  T* Get() const { return Pointer; }
  T* operator->() const { return Pointer; }
  T** Out() {
    Reset();
    return &Pointer;
  }
  void Reset() {
    if (Pointer != nullptr) Pointer->Release();
    Pointer = nullptr;
  }

 private:
  T* Pointer = nullptr;
};

// UTF-8 to UTF-16; empty for text that is not UTF-8.
std::wstring Widen(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// Whether a voice's token lists Japanese among its languages: its attribute
// "Language" holds language ids in hexadecimal, separated by semicolons ("411;409").
bool SpeaksJapanese(ISpObjectToken& token) {
  TComPtr<ISpDataKey> attributes;
  if (FAILED(token.OpenKey(L"Attributes", attributes.Out())) || attributes.Get() == nullptr) return false;
  wchar_t* languages = nullptr;
  if (FAILED(attributes->GetStringValue(L"Language", &languages)) || languages == nullptr) return false;
  bool japanese = false;
  for (const wchar_t* at = languages; *at != L'\0';) {
    wchar_t* end = nullptr;
    const unsigned long language = std::wcstoul(at, &end, 16);
    if (end == at) break;
    if (language == 0x411) japanese = true;
    at = *end == L';' ? end + 1 : end;
  }
  CoTaskMemFree(languages);
  return japanese;
}

class TSapiEngine final : public TSpeechEngine {
 public:
  ~TSapiEngine() override { Close(); }

  // The Japanese voice is chosen here: listing SAPI's voices takes milliseconds, and
  // the voice is needed before anything is spoken.
  TSpeechProblem Connect() override {
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return TSpeechProblem::NotAvailable;
    ComReady = true;
    TComPtr<ISpObjectTokenCategory> voices;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                reinterpret_cast<void**>(voices.Out()))) ||
        FAILED(voices->SetId(SPCAT_VOICES, FALSE))) {
      return TSpeechProblem::NotAvailable;
    }
    // The category is asked for Japanese voices, and each one it gives is checked
    // again: Wine's SAPI ignores the request and offers its one voice, which has no
    // language at all.
    TComPtr<IEnumSpObjectTokens> japanese;
    TComPtr<ISpObjectToken> token;
    if (FAILED(voices->EnumTokens(kJapanese, nullptr, japanese.Out())) || japanese.Get() == nullptr) {
      return TSpeechProblem::NoJapaneseVoice;
    }
    for (;;) {
      if (japanese->Next(1, token.Out(), nullptr) != S_OK || token.Get() == nullptr) {
        return TSpeechProblem::NoJapaneseVoice;
      }
      if (SpeaksJapanese(*token.Get())) break;
    }
    if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                reinterpret_cast<void**>(Voice.Out()))) ||
        FAILED(Voice->SetVoice(token.Get()))) {
      Voice.Reset();
      return TSpeechProblem::NotAvailable;
    }
    return TSpeechProblem::NoProblem;
  }

  TSpeechProblem CheckVoice() override { return TSpeechProblem::NoProblem; }

  void Speak(const std::string& text, TSpeechRate rate) override {
    if (Voice.Get() == nullptr) return;
    const std::wstring wide = Widen(text);
    if (wide.empty()) {
      Cancel();
      return;
    }
    const long voiceRate = VoiceRate(rate);
    if (CurrentRate != voiceRate && SUCCEEDED(Voice->SetRate(voiceRate))) CurrentRate = voiceRate;
    Voice->Speak(wide.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr);
  }

  void Cancel() override {
    // An empty text with the purge flag stops what is spoken and drops what waits.
    if (Voice.Get() != nullptr) Voice->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
  }

  void Close() override {
    Voice.Reset();
    if (ComReady) CoUninitialize();
    ComReady = false;
  }

  // SAPI's calls here do not wait on the speech; there is nothing to break into.
  void StopCheck() override {}
  void Interrupt() override {}

 private:
  TComPtr<ISpVoice> Voice;
  bool ComReady = false;
  std::optional<long> CurrentRate;  // the rate last set on Voice
};

}  // namespace

std::unique_ptr<TSpeechEngine> CreateSpeechEngine(const TSpeechOptions&) { return std::make_unique<TSapiEngine>(); }

void PrepareSpeechServiceStarter() {}
