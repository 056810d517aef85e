// The browser side of WebAudioOutput.cpp: one AudioContext, buffers and a source per channel.

mergeInto(LibraryManager.library, {
  // Gives the context's sample rate, 0 when the page has no Web Audio.
  webAudioOpen: function() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
      return 0;
    }
    const audio = Module.terragridAudio = {context: new Context(), buffers: [null], sources: []};
    // Autoplay rules keep a context suspended until the user does something on the page, and
    // a call, another tab or the lock screen can suspend ("interrupt") it again at any time:
    // every later gesture resumes it whenever it is not running.
    const gestures = ["touchend", "pointerdown", "mousedown", "keydown"];
    const resume = () => {
      if (audio.context.state !== "running") {
        audio.context.resume().catch(() => {});
      }
    };
    gestures.forEach((g) => window.addEventListener(g, resume, true));
    return audio.context.sampleRate;
  },

  // Copies `count` mono samples into a new buffer; gives its number (from 1).
  webAudioAddBuffer: function(samples, count, rate) {
    const audio = Module.terragridAudio;
    const buffer = audio.context.createBuffer(1, count, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    audio.buffers.push(buffer);
    return audio.buffers.length - 1;
  },

  // Lets go of buffer `buffer`: a source playing it holds it till it ends.
  webAudioDropBuffer: function(buffer) {
    Module.terragridAudio.buffers[buffer] = null;
  },

  webAudioStop: function(channel) {
    const source = Module.terragridAudio.sources[channel];
    if (source) {
      source.stop();
      Module.terragridAudio.sources[channel] = null;
    }
  },

  webAudioStart: function(channel, buffer) {
    const audio = Module.terragridAudio;
    const source = audio.context.createBufferSource();
    source.buffer = audio.buffers[buffer];
    source.connect(audio.context.destination);
    source.start();
    audio.sources[channel] = source;
  },
});
