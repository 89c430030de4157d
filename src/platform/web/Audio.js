// Sound through Web Audio. Browsers let a page sound only after a press in it, so the first key
// or pointer press makes the audio context; a sound asked for before that is not heard.

mergeInto(LibraryManager.library, {
  $Audio__postset: 'Audio.Start();',
  $Audio: {
    context: null,
    playing: null,
    Start: function() {
      if (typeof window === 'undefined') return;
      var unlock = function() {
        if (!Audio.context) {
          var Context = window.AudioContext || window.webkitAudioContext;
          if (Context) Audio.context = new Context();
        }
        if (Audio.context && Audio.context.state === 'suspended') Audio.context.resume();
      };
      window.addEventListener('keydown', unlock, true);
      window.addEventListener('pointerdown', unlock, true);
    },
  },

  // 16-bit samples, channels interleaved.
  sotnelov_audio_play__deps: ['$Audio', 'sotnelov_audio_stop'],
  sotnelov_audio_play: function(samples, frames, channels, rate) {
    _sotnelov_audio_stop();
    var context = Audio.context;
    if (!context || frames <= 0) return;
    var buffer;
    try {
      buffer = context.createBuffer(channels, frames, rate);
    } catch (e) {
      return;  // a rate the browser does not take: silence, as with no sound device
    }
    for (var c = 0; c < channels; ++c) {
      var data = buffer.getChannelData(c);
      for (var i = 0, at = (samples >> 1) + c; i < frames; ++i, at += channels) {
        data[i] = HEAP16[at] / 32768;
      }
    }
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.start();
    Audio.playing = source;
    // What the page's tests read back: each sound's length.
    window.sotnelovSounds = window.sotnelovSounds || [];
    window.sotnelovSounds.push(frames / rate);
  },

  sotnelov_audio_stop__deps: ['$Audio'],
  sotnelov_audio_stop: function() {
    if (Audio.playing) {
      try {
        Audio.playing.stop();
      } catch (e) {
      }
      Audio.playing = null;
    }
  },
});
