// The screen's scale in a space of so many device pixels: the largest at which the whole
// 640x400 screen fits. A whole number of device pixels for each of the screen's keeps the
// glyphs crisp, so it is taken where it fills at least nine tenths of what fits; otherwise
// the fitting fraction, which the canvas samples nearest-neighbour.

import { CELL_HEIGHT, CELL_WIDTH, COLUMNS, ROWS } from './screen_layout.js';

const SCREEN_WIDTH = COLUMNS * CELL_WIDTH;
const SCREEN_HEIGHT = ROWS * CELL_HEIGHT;
const WHOLE_SCALE_SHARE = 0.9;

export function screenScale(deviceWidth, deviceHeight) {
  const fits = Math.min(deviceWidth / SCREEN_WIDTH, deviceHeight / SCREEN_HEIGHT);
  const whole = Math.floor(fits);
  return whole >= 1 && whole >= WHOLE_SCALE_SHARE * fits ? whole : fits;
}

// The screen's size in CSS pixels for a space of `width` x `height` CSS pixels at
// `ratio` device pixels each: whole device pixels, never more than the space.
export function fittedSize(width, height, ratio) {
  const scale = screenScale(width * ratio, height * ratio);
  return {
    scale,
    width: Math.floor(SCREEN_WIDTH * scale + 1e-9) / ratio,
    height: Math.floor(SCREEN_HEIGHT * scale + 1e-9) / ratio,
  };
}

// Keeps `box` at the fitted size within `space`, following the window's size, the browser's
// zoom and the device pixel ratio as they change.
export function keepFitted(space, box) {
  let resolution = null;
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const { width, height } = fittedSize(space.clientWidth, space.clientHeight, ratio);
    box.style.width = `${width}px`;
    box.style.height = `${height}px`;
    box.dataset.scale = String(screenScale(space.clientWidth * ratio, space.clientHeight * ratio));
    // A zoom or a move to another display changes the ratio without always resizing.
    resolution?.removeEventListener('change', fit);
    resolution = window.matchMedia(`(resolution: ${ratio}dppx)`);
    resolution.addEventListener('change', fit);
  };
  new ResizeObserver(fit).observe(space);
  fit();
}
