// The starter of speech-dispatcher: a process started before the file-write guard, so
// that the service it starts runs outside the guard (see PrepareSpeechServiceStarter
// in speech/Speech.h).
#pragma once

// Whether PrepareSpeechServiceStarter made the starter and it is still there.
bool SpeechServiceStarterReady();

enum class TStartOutcome {
  Started,       // the service answers on the socket now
  NotInstalled,  // no speech-dispatcher to run
  Failed,        // it refused to start or gave up (its own reason is not kept)
  Interrupted,   // stopFd became readable first; the service may still come up
};

// Has the starter run "speech-dispatcher --spawn" for the service socket `socketPath`
// (as the client library would) and waits until it has answered, or until `stopFd`
// becomes readable. The program `SPEECHD_CMD` names is run in its place, as the
// client library does. One call at a time, from any thread.
TStartOutcome StartSpeechService(const char* socketPath, int stopFd);
