// A designer's whole round with the tuning panel: through the real server from the page, and to the file in the window.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { until } from './support.js';
import { blue, copySite, red, untilFace, visitPage, yellow } from './visit.js';
import { visitWindow } from './window.js';

const SIZE = { width: 1280, height: 720 };
const [PRESETS, LAYERS] = [13, 57];
const [KINDRO, NEW_PRESET] = [3, 5];
const [COPY, PASTE, DUPLICATE_PRESET] = [[51, 173], [150, 173], [1176, 89]];
const [ROTATION_Z, ADD_RED, ADD_BLUE] = [443, 495, 555];

async function choose(visit, boxY, row) {
    await visit.click(104, boxY);
    await visit.click(104, boxY + 18 + 17 * row);
}

const slide = (visit, sliderY, share) => visit.click(4 + 400 * share, sliderY);

async function openPanel(visit) {
    // In a page the keys are the visualiser's only once it has the focus.
    await visit.click(SIZE.width / 2, SIZE.height / 2);
    await visit.press('Tab');
    await visit.press('Tab');
}

for (const [place, visitIt] of [['page', visitPage], ['window', visitWindow]]) {
    test(`${place}: a tuned preset is saved, and is there after a restart`, async (t) => {
        const site = copySite(t);
        const visit = await visitIt(t, site, SIZE);
        await visit.start();
        await untilFace(visit, SIZE, red);
        await openPanel(visit);
        await choose(visit, PRESETS, KINDRO);
        await untilFace(visit, SIZE, yellow);

        await visit.click(...DUPLICATE_PRESET);
        await visit.type('after dark');
        await visit.press('Enter');
        await choose(visit, LAYERS, 0);
        await slide(visit, ADD_RED, 0.01);
        await slide(visit, ADD_BLUE, 0.99);
        await untilFace(visit, SIZE, blue);

        await choose(visit, LAYERS, 1);
        await slide(visit, ROTATION_Z, 0.25);
        await visit.click(...COPY);
        await choose(visit, LAYERS, 2);
        await visit.click(...PASTE);
        await visit.press('Control+s');

        const presets = () => readFileSync(join(site, 'assets/xml/settings.xml'), 'utf8').split('<PresetData').slice(1);
        await until('the saved document', () => presets()[NEW_PRESET]?.includes('name="after dark"'));
        const turned = presets().map((preset) => preset.match(/<TransformData[^>]* rotationZ="90"/g)?.length ?? 0);
        assert.deepEqual([turned[KINDRO], turned[NEW_PRESET]], [0, 2]);

        // The document also keeps which preset was the current one.
        await visit.start();
        await untilFace(visit, SIZE, blue);
    });
}
