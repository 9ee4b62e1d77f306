// Whether the page shows a given person.

import { readFileSync } from 'node:fs';

/** The likeness that counts as the same person. */
export const RECOGNISED = 0.42;

/** Runs in the page. */
async function compare([screenFile, portraitFile, eyes]) {
    /** The part of a face that is compared, in eye distances from between the eyes, and the grid laid over it. */
    const AREA = { left: -0.8, top: -0.5, width: 1.6, height: 1.9 };
    const GRID = { columns: 20, rows: 24 };
    /** The screenshot's height once it is small enough for the particles to have merged. */
    const HEIGHT = 120;

    const brightness = async (file, scaleOf) => {
        const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(file), (c) => c.charCodeAt(0))]));
        const [width, height] = [picture.width, picture.height].map((side) => Math.round(side * scaleOf(picture)));
        const context = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
        context.imageSmoothingQuality = 'high';
        context.drawImage(picture, 0, 0, width, height);
        const { data } = context.getImageData(0, 0, width, height);
        const at = (x, y) => {
            const index = 4 * (Math.floor(y) * width + Math.floor(x));
            return data[index] + data[index + 1] + data[index + 2];
        };
        return { width, at };
    };

    /** Each sample less the mean of those round it, so that features count and lighting does not. */
    const features = ({ at }, x, y, distance) => {
        const { columns, rows } = GRID;
        const sample = (column, row) =>
            at(
                x + distance * (AREA.left + (AREA.width * (column + 0.5)) / columns),
                y + distance * (AREA.top + (AREA.height * (row + 0.5)) / rows),
            );
        const values = [];
        for (let row = 0; row < rows; ++row) {
            for (let column = 0; column < columns; ++column) {
                const around = sample(column - 2, row) + sample(column + 2, row) + sample(column, row - 2) + sample(column, row + 2);
                values.push(sample(column, row) - around / 4);
            }
        }
        const length = Math.hypot(...values) || 1;
        return values.map((value) => value / length);
    };

    const SHRINK = 0.2;
    const [[leftX, leftY], [rightX, rightY]] = eyes.map((eye) => eye.map((value) => value * SHRINK));
    const portrait = await brightness(portraitFile, () => SHRINK);
    const wanted = features(portrait, (leftX + rightX) / 2, (leftY + rightY) / 2, rightX - leftX);

    // The head sways, so it is looked for round the middle of the screen.
    const screen = await brightness(screenFile, ({ height }) => HEIGHT / height);
    let best = 0;
    for (let distance = 14; distance <= 26; ++distance) {
        for (let y = 45; y <= 70; ++y) {
            for (let x = screen.width / 2 - 12; x <= screen.width / 2 + 12; ++x) {
                const found = features(screen, x, y, distance);
                best = Math.max(best, found.reduce((sum, value, index) => sum + value * wanted[index], 0));
            }
        }
    }
    return best;
}

/** How well the features in the middle of the page match those of the upright portrait: a correlation, 1 at best. */
export async function likeness(page, { path, eyes }) {
    await page.mouse.move(640, 360); // the head turns with the pointer
    const files = [await page.screenshot(), readFileSync(path)].map((file) => file.toString('base64'));
    return page.evaluate(compare, [...files, eyes]);
}
