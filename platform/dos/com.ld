/* A .COM file is loaded as it stands at offset 0x100 of a segment, with the stack at the top. */
ENTRY(Start)
PHDRS { image PT_LOAD FLAGS(6); } /* real mode has no permissions; these keep ld quiet */
SECTIONS {
  . = 0x100;
  .text : {
    KEEP(*(.start))
    *(.text .text.*)
  } :image
  .data : { *(.rodata .rodata.* .data .data.*) }

  .bss : { *(.bss .bss.*) }
  zeroed_start = ADDR(.bss);
  zeroed_size = SIZEOF(.bss);
  ASSERT(. <= 60K, "no room is left for the stack")

  .init_array : { KEEP(*(.init_array*)) }
  ASSERT(SIZEOF(.init_array) == 0, "start-up runs no constructors")

  /DISCARD/ : { *(.comment .note.* .eh_frame) }
}
