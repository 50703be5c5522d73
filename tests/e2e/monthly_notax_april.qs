# April's income statement and month-end balance sheet (bound 431). The registry opens cash at
# 1000000, typed without separators, and capital at 1,000,000.
# - Machinery bought with land (415, 1,200,000): row 13 shows 1,200,000 and row 16 -1,200,000.
# - A loan recorded on the user-named 520 (415, 30,000); drawings of 300,000 (430) less 50,000 paid
#   back (410) leave asset row 24 at 250,000, with no opening.
# - Sales dated 399 (no real day) and 0 count; one dated 431 does not; an entry on 100 on both sides
#   leaves cash unchanged. April's sheet balances at 1,040,001.
# - A sale dated 501 without an amount is never read in April; May's statement stops at line 1 with
#   line 1 empty, the note already May's, the carrier and the prompt as before.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command2
click Form5.Command4
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(43,2)
show Form5.Label4
show Form12.Label5
show Form12.Label14
click Form5.Command14
click Form12.Command5
show Form12.MSFlexGrid1
echo -- pressed again
click Form12.Command5
show Form12.MSFlexGrid1(25,2)
show Form12.MSFlexGrid1(25,5)
echo -- May stops at the sale without an amount
click Form12.Command15
click Form5.Command5
expect Form5.MSFlexGrid1(1,2) 
show Form5.MSFlexGrid1(2,2)
show Form5.Label4
expect Form12.Label6 
show Form12.Label14
show messages
