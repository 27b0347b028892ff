// The PC speaker through Web Audio: square-wave tones, each after the one before as the
// speaker plays them. Browsers allow sound only after a gesture, so it stays silent until
// the first key wakes it.

const VOLUME = 0.12;

export class Speaker {
  #context = null;
  #freeAt = 0;
  // Every tone played, for the page's readers: { frequency, seconds }.
  played = [];

  // Called on each key; the first opens the sound output.
  wake() {
    try {
      this.#context ??= new AudioContext();
      if (this.#context.state === 'suspended') this.#context.resume();
    } catch {
      this.#context = null; // no sound output: the program goes on silently
    }
  }

  tone(frequency, seconds) {
    const context = this.#context;
    if (!context) return;
    const start = Math.max(context.currentTime, this.#freeAt);
    const oscillator = new OscillatorNode(context, { type: 'square', frequency });
    const gain = new GainNode(context, { gain: VOLUME });
    oscillator.connect(gain).connect(context.destination);
    oscillator.start(start);
    oscillator.stop(start + seconds);
    this.#freeAt = start + seconds;
    this.played.push({ frequency, seconds });
  }
}
