/*
 * Builds one SynthAudio for the whole program, static so it outlives this call and the quit
 * handler can use it. Its tracks are the host paths of the game's music files. It becomes the
 * media control, starts only after the first frame, and is shut down when the application is about
 * to quit.
 */
#include "audio/GameAudio.h"

#include <QCoreApplication>
#include <QObject>
#include <string>

#include "audio/engine/SynthAudio.h"
#include "audio/rules/MediaCommand.h"
#include "audio/rules/MediaControl.h"
#include "audio/rules/modSound.h"

namespace sv {

void installRealAudio() {
    SynthAudio::Options options;
    options.deferStart = true;
    for (const std::string& track : modSound::trackFiles())
        options.tracks.push_back(hostPath(modSound::musicPath(track)));
    static SynthAudio audio(options);
    setMediaControl(&audio);
    startAudioAfterFirstFrame(audio);
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, [] { audio.shutdown(); });
}

}  // namespace sv
