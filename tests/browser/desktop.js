// Steps through the desktop build in a page of the default size, 1280 × 720.

import { pixelStatistics, until } from './support.js';

/** A real portrait, from Debian's python-matplotlib-data, with its size and its eyes in its own pixels. */
export const PORTRAIT = {
    path: '/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg',
    width: 512,
    height: 600,
    eyes: [
        [222, 191],
        [306, 187],
    ],
};

export const PLACES = {
    upload: [1090, 680],
    webcam: [1190, 680],
    back: [600, 690],
    continue: [670, 690],
    takeSnapshot: [1060, 680],
};

/** The face template's centre on the stage, the stage units to one of its own, its height, and its eyes. */
const TEMPLATE = { centre: [640, 335], scale: 670 / 420, height: 420 };
const DOTS = [-53, 53].map((x) => [640 + x * TEMPLATE.scale, 335 - 21 * TEMPLATE.scale]);

/** Rests the pointer on a place until it shows the hand, or until it no longer does. */
export async function hover(page, place, hand = true) {
    await page.mouse.move(...place);
    // With no argument, for Playwright and Puppeteer take those in different places.
    const pointing = () => document.querySelector('canvas').style.cursor === 'pointer';
    const notPointing = () => document.querySelector('canvas').style.cursor !== 'pointer';
    await page.waitForFunction(hand ? pointing : notPointing);
}

/** Clicks a button as soon as it takes the pointer. */
export async function clickWhenReady(page, place) {
    await hover(page, place);
    await page.mouse.click(...place);
}

/** Picks a file, given as a path or as Playwright's { name, mimeType, buffer }, through the capture menu. */
export async function choosePhoto(page, file, place = PLACES.upload) {
    const chooser = page.waitForEvent('filechooser');
    await clickWhenReady(page, place);
    await (await chooser).setFiles(file);
}

/** Drags the dots onto the eyes of a picture that is wider than the template, and continues. */
export async function alignEyes(page, { width, height, eyes }) {
    await hover(page, PLACES.continue);
    const scale = (TEMPLATE.scale * TEMPLATE.height) / height;
    for (const [index, [x, y]] of eyes.entries()) {
        await page.mouse.move(...DOTS[index]);
        await page.mouse.down();
        await page.mouse.move(TEMPLATE.centre[0] + (x - width / 2) * scale, TEMPLATE.centre[1] + (y - height / 2) * scale);
        await page.mouse.up();
    }
    await clickWhenReady(page, PLACES.continue);
}

/** Waits until the capture bar is ready and the curtain has given the face free. */
export async function untilOwnFace(page) {
    await hover(page, PLACES.takeSnapshot);
    const middle = { x: 560, y: 300, width: 160, height: 160 };
    await until('a lit face', async () => (await pixelStatistics(page, middle)).lit > 0.3);
}

/** From the start of the program to the portrait's particle face. */
export async function makeOwnFace(page) {
    await choosePhoto(page, PORTRAIT.path);
    await alignEyes(page, PORTRAIT);
    await untilOwnFace(page);
}
