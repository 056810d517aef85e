// The browser side of WebAudioOutput.cpp: one AudioContext, buffers and a source per channel.

mergeInto(LibraryManager.library, {
  // The one context with its buffers and sources, made at the first call; null when the
  // page has no Web Audio.
  $webAudio: function() {
    if (Module.terragridAudio === undefined) {
      const Context = window.AudioContext || window.webkitAudioContext;
      Module.terragridAudio = Context ? {context: new Context(), buffers: [null], sources: []}
                                      : null;
      if (!Context) {
        return null;
      }
      // Autoplay rules keep a context suspended until the user does something on the page,
      // and a call, another tab or the lock screen can suspend ("interrupt") it again at any
      // time: every later gesture resumes it whenever it is not running.
      const audio = Module.terragridAudio;
      const gestures = ["touchend", "pointerdown", "mousedown", "keydown"];
      const resume = () => {
        if (audio.context.state !== "running") {
          audio.context.resume().catch(() => {});
        }
      };
      gestures.forEach((g) => window.addEventListener(g, resume, true));
    }
    return Module.terragridAudio;
  },

  // Makes the context at the page's first press, before the game acts on it: a first tap
  // held while a mode's assets come then plays its click without that wait too.
  webAudioOpenAtFirstPress__deps: ['$webAudio'],
  webAudioOpenAtFirstPress: function() {
    const open = () => {
      webAudio();
      ["pointerdown", "keydown"].forEach((g) => window.removeEventListener(g, open, true));
    };
    ["pointerdown", "keydown"].forEach((g) => window.addEventListener(g, open, true));
  },

  // Gives the context's sample rate, 0 when the page has no Web Audio.
  webAudioOpen__deps: ['$webAudio'],
  webAudioOpen: function() {
    const audio = webAudio();
    return audio ? audio.context.sampleRate : 0;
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
