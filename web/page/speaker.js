// The PC speaker through Web Audio: a square wave, one tone at a time. A new tone cuts off
// the one sounding, as the speaker's one oscillator is set to a new pitch; a tone asked for
// while the sound output cannot play yet is dropped, never queued, so that no sound
// outlives the key that caused it by more than its own length. Browsers allow sound only
// after a gesture, so it stays silent until the first key wakes it. The visitor can mute it.

const VOLUME = 0.12;

export class Speaker {
  #context = null;
  #sounding = null; // { oscillator, endsAt }
  muted = false;
  // Every tone asked for, for the page's readers: { frequency, seconds }.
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
    this.played.push({ frequency, seconds });
    const context = this.#context;
    if (!context || context.state !== 'running' || this.muted) return;
    this.#silence();
    const now = context.currentTime;
    const oscillator = new OscillatorNode(context, { type: 'square', frequency });
    const gain = new GainNode(context, { gain: VOLUME });
    oscillator.connect(gain).connect(context.destination);
    oscillator.start(now);
    oscillator.stop(now + seconds);
    const sounding = { oscillator, endsAt: now + seconds };
    oscillator.onended = () => {
      if (this.#sounding === sounding) this.#sounding = null;
    };
    this.#sounding = sounding;
  }

  setMuted(muted) {
    this.muted = muted;
    if (muted) this.#silence();
  }

  // The sound output's state: "none" before the first key, then as Web Audio tells it.
  state() {
    return this.#context?.state ?? 'none';
  }

  // Seconds from now until the last sound scheduled has ended: 0 when silent.
  owedSeconds() {
    if (!this.#context || !this.#sounding) return 0;
    return Math.max(0, this.#sounding.endsAt - this.#context.currentTime);
  }

  #silence() {
    const sounding = this.#sounding;
    if (!sounding) return;
    this.#sounding = null;
    try {
      sounding.oscillator.stop();
    } catch {
      // already stopped
    }
  }
}
