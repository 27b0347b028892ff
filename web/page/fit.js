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

// The screen's size in CSS pixels for a space of `deviceWidth` x `deviceHeight` device
// pixels at `ratio` device pixels to a CSS pixel: whole device pixels, never more than the
// space.
export function fittedSize(deviceWidth, deviceHeight, ratio) {
  const scale = screenScale(deviceWidth, deviceHeight);
  return {
    scale,
    width: Math.floor(SCREEN_WIDTH * scale + 1e-9) / ratio,
    height: Math.floor(SCREEN_HEIGHT * scale + 1e-9) / ratio,
  };
}

// Keeps `box` at the fitted size within `space`, following the window's size, the browser's
// zoom and the device pixel ratio as they change: the space is watched in device pixels
// where the browser can (a zoom or a move to another display changes those alone), and the
// ratio's media query where it cannot.
export function keepFitted(space, box) {
  let resolution = null;
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const [deviceWidth, deviceHeight] = [space.clientWidth * ratio, space.clientHeight * ratio];
    const { scale, width, height } = fittedSize(deviceWidth, deviceHeight, ratio);
    box.style.width = `${width}px`;
    box.style.height = `${height}px`;
    // Centred on whole device pixels, so that each of the screen's pixels starts on one.
    box.style.left = `${Math.floor((deviceWidth - width * ratio) / 2) / ratio}px`;
    box.style.top = `${Math.floor((deviceHeight - height * ratio) / 2) / ratio}px`;
    box.dataset.scale = String(scale);
    resolution?.removeEventListener('change', fit);
    resolution = window.matchMedia(`(resolution: ${ratio}dppx)`);
    resolution.addEventListener('change', fit);
  };
  const observer = new ResizeObserver(fit);
  try {
    observer.observe(space, { box: 'device-pixel-content-box' });
  } catch {
    observer.observe(space);
  }
  fit();
}
